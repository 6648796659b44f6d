#include "termination.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace vindolo::service {
namespace {

int divertSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    return signalfd(-1, &ending, SFD_CLOEXEC | SFD_NONBLOCK);
}

} // namespace

QuitOnSignal::QuitOnSignal() : m_descriptor(divertSignals()), m_notifier(m_descriptor, QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, &QCoreApplication::quit);
}

QuitOnSignal::~QuitOnSignal()
{
    m_notifier.setEnabled(false);
    close(m_descriptor);
}

} // namespace vindolo::service
