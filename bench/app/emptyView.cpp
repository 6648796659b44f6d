// The floor for start-up time and memory: a window with an empty graphics view.
#include <QApplication>
#include <QGraphicsView>

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.resize(1024, 768);
    view.show();
    return QApplication::exec();
}
