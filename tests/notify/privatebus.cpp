// SPDX-License-Identifier: GPL-3.0-or-later
#include "privatebus.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace noorvale::test {

// Runs a dbus-daemon as a child process for the life of the object. start() writes a configuration
// into the temporary folder, forks, and blocks on a pipe until the daemon has printed its address
// or the pipe closes. m_pid and m_output are set once the fork has succeeded, so the destructor
// can clean up after a start() that failed at any step.
PrivateBus::~PrivateBus()
{
    // Members are destroyed after this body, so the daemon has ended before m_dir removes its
    // folder.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_output >= 0)
        ::close(m_output);
}

bool PrivateBus::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return false;
    }
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    const QByteArray text = "<busconfig>\n"
                            "  <type>session</type>\n"
                            "  <listen>unix:dir=" + m_dir.path().toUtf8() + "</listen>\n"
                            "  <auth>EXTERNAL</auth>\n"
                            "  <policy context=\"default\">\n"
                            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                            "    <allow eavesdrop=\"true\"/>\n"
                            "    <allow own=\"*\"/>\n"
                            "  </policy>\n"
                            "</busconfig>\n";
    if (!config.open(QIODevice::WriteOnly) || config.write(text) != text.size()) {
        *error = QStringLiteral("cannot write ") + configPath;
        return false;
    }
    // Flushes the text to the file, which the daemon opens by name.
    config.close();

    int pipeEnds[2];
    // O_CLOEXEC closes both ends at exec. The copy dup2() puts on stdout does not inherit the
    // flag, so the daemon keeps that one.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        *error = QStringLiteral("pipe failed");
        return false;
    }
    // Built before the fork, so the child need not allocate memory.
    const QByteArray configArgument = "--config-file=" + QFile::encodeName(configPath);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The daemon goes with us even when a test crashes or ctest kills us at its time-out.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl() took effect, no death signal would come; a changed
        // parent id shows that.
        if (::getppid() != parent)
            ::_exit(1);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::execlp("dbus-daemon", "dbus-daemon", configArgument.constData(), "--nofork", "--print-address=1",
                 static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        *error = QStringLiteral("fork failed");
        return false;
    }
    m_pid = pid;
    // Stays open until the destructor, so the daemon's stdout keeps a reader.
    m_output = pipeEnds[0];

    // The daemon prints its address once it accepts connections.
    QByteArray line;
    // If exec fails the child exits, the last write end closes and read() returns 0, which leaves
    // the line empty.
    char c = 0;
    while (::read(m_output, &c, 1) == 1 && c != '\n')
        line += c;
    m_address = QString::fromUtf8(line.trimmed());
    if (m_address.isEmpty()) {
        *error = QStringLiteral("dbus-daemon did not start (is the dbus-daemon package installed?)");
        return false;
    }
    return true;
}

} // namespace noorvale::test
