#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace teesky::server {

// One connection to the service's database: an SQLite file (made on first
// open, WAL, so a second process reads a consistent store while one writes)
// or PostgreSQL by a postgresql:// URL. Opening brings the schema up to
// kSchemaVersion with the forward migrations it lacks.
class Database
{
public:
    enum class Kind { Sqlite, Postgres };
    static constexpr int kSchemaVersion = 1;

    // location: a file path, or postgresql://[user[:password]@][host][:port]/dbname[?host=/socket/dir].
    static std::unique_ptr<Database> open(const QString &location, QString *error);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QSqlDatabase connection() const { return QSqlDatabase::database(m_name, false); }
    Kind kind() const { return m_kind; }
    int schemaVersion() const;

private:
    Database(QString name, Kind kind) : m_name(std::move(name)), m_kind(kind) {}
    bool migrate(QString *error);

    QString m_name;
    Kind m_kind;
};

// The text of a failed query or connection, never empty.
QString sqlError(const class QSqlError &error);

} // namespace teesky::server
