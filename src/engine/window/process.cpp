/*
 * Ends the event loop on a termination signal, and lets one process per folder run while later
 * ones pass their link to it. A lock file decides who is first; that one listens on a local socket
 * named after the folder, and the others write a single line to it.
 */
#include "engine/window/process.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QThread>

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vindolo {

namespace {
constexpr qint64 longestLink = 64 << 10;
constexpr int connectAttempts = 20;
} // namespace

void quitOnTerminationSignals(QObject &context)
{
    static const int wakeUp = eventfd(0, EFD_CLOEXEC); // a signal handler can reach nothing but statics
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
    auto *notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, &context);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        // The counter is not read, so the descriptor stays readable and would activate the
        // notifier again and again.
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
}

SingleInstance::SingleInstance(const QString &folder)
    : m_name(
        "vindolo-"
        + QCryptographicHash::hash(QDir(folder).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16)),
      m_lock(folder + "/running.lock")
{
    // Zero keeps the lock from expiring by age, however long its holder runs.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_server, &QLocalServer::newConnection, [this] { receive(); });
}

bool SingleInstance::claim(const QString &link)
{
    // Only a lock held by another counts as a refusal. If the lock file cannot be made at all, the
    // process still runs.
    if (m_lock.tryLock() || m_lock.error() != QLockFile::LockFailedError) {
        // A socket left behind by a crash would make listening fail.
        QLocalServer::removeServer(m_name);
        m_server.listen(m_name);
        return true;
    }
    for (int attempt = 0; attempt < connectAttempts; ++attempt) { // the other may only just be starting
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(100)) {
            // Base64 contains no line break, so the one added marks the end, even of an empty
            // link.
            socket.write(link.toUtf8().toBase64() + '\n');
            socket.waitForBytesWritten(1000);
            break;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::receive()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        socket->setReadBufferSize(longestLink);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // The line may arrive in pieces; nothing is read until it is complete.
            if (socket->canReadLine())
                linkReceived.emit(QString::fromUtf8(QByteArray::fromBase64(socket->readLine())));
        });
    }
}

} // namespace vindolo
