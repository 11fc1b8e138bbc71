#pragma once

#include <QString>
#include <QTemporaryDir>

namespace teesky::test {

// A PostgreSQL server of the test's own: initdb into a temporary folder and
// pg_ctl on a Unix socket in that folder (no TCP port), run as "nobody" when
// the test runs as root; stopped and removed when the fixture goes.
class PostgresFixture
{
public:
    PostgresFixture() = default;
    ~PostgresFixture();
    PostgresFixture(const PostgresFixture &) = delete;
    PostgresFixture &operator=(const PostgresFixture &) = delete;

    // False with the reason (initdb's or pg_ctl's output) when it did not start.
    bool start(QString *error);
    // A new, empty database on the server: postgresql://…/NAME?host=SOCKETDIR.
    QString newDatabase(QString *error);

private:
    bool run(const QString &program, const QStringList &arguments, QString *error, int timeoutMs = 60000);

    QTemporaryDir m_dir;
    QString m_bin;
    bool m_asNobody = false;
    bool m_running = false;
    int m_databases = 0;
};

} // namespace teesky::test
