/*
 * Runs a private PostgreSQL server by calling its own command line programs. start() finds the
 * programs, prepares the temporary folder, then runs initdb and pg_ctl; after that newDatabase()
 * can connect through the socket in that folder and add one database per call. The programs go
 * through run(), which changes user according to m_asNobody, so start() settles that field and
 * m_bin before the first run. The destructor stops the server only if start() came to its end.
 */
#include "postgresfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <unistd.h>

namespace teesky::test {

namespace {

const char *const kUser = "teesky";

QString findBin()
{
    // Debian keeps the server programs out of PATH, one folder per version.
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Newest version first, compared as numbers, since as text 9 would come before 15. A name that
    // is not a whole number, such as 9.6, counts as 0 and goes last.
    std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
    for (const QString &v : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable())
            return bin;
    }
    return {};
}

} // namespace

PostgresFixture::~PostgresFixture()
{
    if (m_running) {
        QString ignored;
        // Immediate mode neither waits for clients nor writes a checkpoint, as the data is about
        // to be deleted. The -w waits for the server to end; m_dir is removed only after this
        // body, so no server is still writing there.
        run(m_bin + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-m"), QStringLiteral("immediate"),
             QStringLiteral("-w"), QStringLiteral("stop")},
            &ignored);
    }
}

bool PostgresFixture::run(const QString &program, const QStringList &arguments, QString *error, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(m_dir.path());
    // The -- ends runuser's own options, so that -D and the like reach the program.
    if (m_asNobody)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), program} + arguments);
    else
        process.start(program, arguments);
    // Also false when the program could not be started, so that case gets the same message. The
    // second wait lets the killed process end before its output is read.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        *error = QStringLiteral("%1 did not finish: %2").arg(program, QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    // After a crash the exit code means nothing, so the exit status is checked first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool PostgresFixture::start(QString *error)
{
    m_bin = findBin();
    if (m_bin.isEmpty()) {
        *error = QStringLiteral("no PostgreSQL server programs in /usr/lib/postgresql (Debian's postgresql-15)");
        return false;
    }
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // PostgreSQL refuses to run as root.
    m_asNobody = ::geteuid() == 0;
    // initdb and the server will run as nobody and must create files here, so the folder changes
    // owner before either is started.
    if (m_asNobody) {
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (::chown(QFile::encodeName(m_dir.path()).constData(), 65534, 65534) != 0) {
            *error = QStringLiteral("cannot give %1 to nobody").arg(m_dir.path());
            return false;
        }
    }
    // A folder of its own below m_dir, because initdb wants an empty or new one and the log and
    // socket lie beside it.
    const QString data = m_dir.filePath(QStringLiteral("data"));
    if (!run(m_bin + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-U"), QLatin1String(kUser), QStringLiteral("-A"),
              QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
              QStringLiteral("--no-sync")},
             error))
        return false;
    // An empty listen_addresses turns TCP off and -k puts the socket into the folder. The other
    // settings give up durability after a crash for speed, which costs nothing for data that goes
    // with the fixture.
    const QString options = QStringLiteral("-k %1 -c listen_addresses= -c fsync=off -c synchronous_commit=off "
                                           "-c full_page_writes=off")
                                .arg(m_dir.path());
    // With -w this returns once the server accepts connections, so newDatabase() may follow at
    // once.
    if (!run(m_bin + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"),
              m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("start")},
             error))
        return false;
    m_running = true;
    return true;
}

// Success is judged by *error still being empty at the end, so the caller passes in an empty
// string.
QString PostgresFixture::newDatabase(QString *error)
{
    const QString name = QStringLiteral("store%1").arg(++m_databases);
    {
        // The inner block destroys admin and create before removeDatabase(), which must not find
        // the connection still in use. CREATE DATABASE needs a connection to an existing database,
        // and initdb has made the one named postgres.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("fixture-admin"));
        admin.setHostName(m_dir.path());
        admin.setUserName(QLatin1String(kUser));
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (!admin.open()) {
            *error = admin.lastError().text();
        } else {
            QSqlQuery create(admin);
            // name is ours (store<N>), never outside input.
            if (!create.exec(QStringLiteral("CREATE DATABASE ") + name))
                *error = create.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture-admin"));
    if (!error->isEmpty())
        return {};
    // The host goes into the query part because it is a folder path, whose slashes do not fit
    // before the database name.
    return QStringLiteral("postgresql://%1@/%2?host=%3").arg(QLatin1String(kUser), name, m_dir.path());
}

} // namespace teesky::test
