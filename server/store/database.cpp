/*
 * Opens one named Qt SQL connection to SQLite or PostgreSQL and hands it out once its schema is
 * current. The open step picks the backend from the location's prefix, sets the connection's
 * options, opens it, adjusts the session and then migrates. Migration reads the stored version
 * under a lock and runs the missing steps in one transaction, so a failure leaves the old schema
 * standing. A failure along the way destroys the half-built object, and its destructor takes the
 * connection out of Qt's registry again.
 */
#include "database.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

namespace teesky::server {

Q_LOGGING_CATEGORY(lcStore, "teesky.server.store")

namespace {

// Numbers the connection names. Qt replaces a connection when the same name is added twice, so two
// open stores must never share one; relaxed order is enough because only uniqueness counts.
QAtomicInt g_connections;

// Each migration takes the schema from version i to i + 1. Both backends
// read the same SQL but for the few words in which they differ.
struct Dialect
{
    // SQLite counts up an INTEGER PRIMARY KEY by itself and PostgreSQL needs BIGSERIAL; inserts
    // leave the id out on both.
    const char *serialKey; // an integer primary key the database counts up
    const char *blob;
};

// Gives the statements that lead from toVersion - 1 to toVersion, in the order they must run.
// Released steps must stay as they are: a database already at that version never runs them again,
// so a schema change needs a new case and a higher kSchemaVersion.
QStringList migration(int toVersion, const Dialect &d)
{
    switch (toVersion) {
    case 1:
        // course_ids comes first because courses refers to it. It holds the lasting pair of ID and
        // source key, while courses holds the fields that imports rewrite. The one list_state row
        // is put in here because later code only updates and reads it.
        return {
            QStringLiteral("CREATE TABLE course_ids (id %1, dataset TEXT NOT NULL, source_key TEXT NOT NULL, "
                           "UNIQUE (dataset, source_key))")
                .arg(QLatin1String(d.serialKey)),
            QStringLiteral("CREATE TABLE courses (id BIGINT PRIMARY KEY REFERENCES course_ids (id), "
                           "dataset TEXT NOT NULL, coursename TEXT NOT NULL, town TEXT NOT NULL, "
                           "region TEXT NOT NULL, country TEXT NOT NULL, address TEXT NOT NULL, "
                           "phone TEXT NOT NULL, homepage TEXT NOT NULL, keywords TEXT NOT NULL, "
                           "timezone TEXT NOT NULL, lat DOUBLE PRECISION NOT NULL, lon DOUBLE PRECISION NOT NULL, "
                           "band INTEGER NOT NULL, listed INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX courses_position ON courses (lat, lon)"),
            // Latitude bands by longitude: a nearby box reads only its own stretch of each band.
            QStringLiteral("CREATE INDEX courses_band ON courses (band, lon)"),
            QStringLiteral("CREATE INDEX courses_dataset ON courses (dataset)"),
            QStringLiteral("CREATE TABLE list_state (id INTEGER PRIMARY KEY, version BIGINT NOT NULL, "
                           "modified BIGINT NOT NULL, hash TEXT NOT NULL, changes BIGINT NOT NULL)"),
            QStringLiteral("INSERT INTO list_state (id, version, modified, hash, changes) VALUES (1, 0, 0, '', 0)"),
            QStringLiteral("CREATE TABLE suggestions (id %1, received BIGINT NOT NULL, sender TEXT NOT NULL, "
                           "coursename TEXT NOT NULL, country TEXT NOT NULL, name TEXT NOT NULL, "
                           "email TEXT NOT NULL)")
                .arg(QLatin1String(d.serialKey)),
            QStringLiteral("CREATE INDEX suggestions_sender ON suggestions (sender, received)"),
            QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE forecast_cache (key TEXT PRIMARY KEY, body %1 NOT NULL, "
                           "last_modified TEXT NOT NULL, fetched BIGINT NOT NULL, expires BIGINT NOT NULL, "
                           "kept BIGINT NOT NULL)")
                .arg(QLatin1String(d.blob)),
            QStringLiteral("CREATE INDEX forecast_cache_kept ON forecast_cache (kept)"),
            QStringLiteral("CREATE TABLE forecast_claims (key TEXT PRIMARY KEY, until BIGINT NOT NULL)"),
        };
    }
    // A version without a case yields no statements, and migrate() would still record it as
    // reached.
    return {};
}

// Runs one statement without bound values. On failure the error gets the database's text and the
// first 80 characters of the SQL; on success it is left alone.
bool exec(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    *error = sqlError(query.lastError()) + QStringLiteral(" (in: ") + sql.left(80) + QLatin1Char(')');
    return false;
}

} // namespace

// Some failures carry a blank text; the driver's own code then stands in, so callers can show the
// result as it is.
QString sqlError(const QSqlError &error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("database error %1").arg(error.nativeErrorCode()) : text;
}

std::unique_ptr<Database> Database::open(const QString &location, QString *error)
{
    const QString name = QStringLiteral("teesky-store-%1").arg(g_connections.fetchAndAddRelaxed(1));
    const bool postgres = location.startsWith(QLatin1String("postgresql://"))
                          || location.startsWith(QLatin1String("postgres://"));
    // Made before the connection is added, so each early return below also removes the connection.
    // The handle db is declared after it and is therefore destroyed first, as removeDatabase()
    // wants no handle left in use.
    std::unique_ptr<Database> database(new Database(name, postgres ? Kind::Postgres : Kind::Sqlite));
    QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    if (!db.isValid()) {
        *error = QStringLiteral("no Qt SQL driver for %1 (install libqt6sql6-%2)")
                     .arg(postgres ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"),
                          postgres ? QStringLiteral("psql") : QStringLiteral("sqlite"));
        return {};
    }
    if (postgres) {
        const QUrl url(location, QUrl::StrictMode);
        // The path includes its leading slash, so fewer than two characters means that no database
        // is named: "/" has one.
        if (!url.isValid() || url.path().size() < 2) {
            *error = QStringLiteral("not a PostgreSQL URL (postgresql://user@host:port/database): %1")
                         .arg(url.toDisplayString(QUrl::RemovePassword));
            return {};
        }
        const QUrlQuery query(url);
        // A host given in the query wins over the URL's own. libpq takes a value starting with a
        // slash as the directory of a Unix socket.
        const QString socketDir = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        db.setHostName(socketDir.isEmpty() ? url.host() : socketDir);
        // QUrl reports -1 when no port is given; the driver's default then applies.
        if (url.port() > 0)
            db.setPort(url.port());
        // Drops the slash: "/courses" becomes "courses". Name, user and password are decoded, so
        // characters that had to be percent-encoded in the URL arrive as meant.
        db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
        db.setUserName(url.userName(QUrl::FullyDecoded));
        db.setPassword(url.password(QUrl::FullyDecoded));
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        const QFileInfo file(location);
        // A path that does not exist yet passes, since SQLite makes the file on opening; a
        // directory is refused here with a clearer message.
        if (file.exists() && !file.isFile()) {
            *error = QStringLiteral("%1 is not a database file").arg(location);
            return {};
        }
        db.setDatabaseName(location);
        // A writer holds the file briefly; wait for it rather than fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    // Name, login and connect options must all be set by now, as they take effect only when the
    // connection opens.
    if (!db.open()) {
        *error = QStringLiteral("cannot open the database %1: %2")
                     .arg(postgres ? QUrl(location).toDisplayString(QUrl::RemovePassword) : location,
                          sqlError(db.lastError()));
        return {};
    }
    if (postgres) {
        // This error is dropped on purpose: if the setting fails, the store works the same and
        // merely logs more.
        QString setError;
        // Notices ("already exists, skipping") are no news.
        exec(db, QStringLiteral("SET client_min_messages TO WARNING"), &setError);
    } else {
        QString pragmaError;
        // With WAL, synchronous=NORMAL syncs less often: a power cut may lose the latest commits
        // but does not corrupt the file. Unlike the PostgreSQL setting above, a failure here ends
        // the opening.
        if (!exec(db, QStringLiteral("PRAGMA journal_mode=WAL"), &pragmaError)
            || !exec(db, QStringLiteral("PRAGMA synchronous=NORMAL"), &pragmaError)) {
            *error = QStringLiteral("%1: %2").arg(location, pragmaError);
            return {};
        }
    }
    if (!database->migrate(error))
        return {};
    return database;
}

Database::~Database()
{
    {
        // The inner block ends this handle's life before removeDatabase(), which otherwise warns
        // that the connection is still in use. The false keeps Qt from opening a closed connection
        // just to close it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

// Gives 0 both for a store without a version row and for a failed query, so 0 alone does not prove
// a new store.
int Database::schemaVersion() const
{
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool Database::migrate(QString *error)
{
    QSqlDatabase db = connection();
    const Dialect dialect = m_kind == Kind::Postgres ? Dialect{"BIGSERIAL PRIMARY KEY", "BYTEA"}
                                                     : Dialect{"INTEGER PRIMARY KEY", "BLOB"};
    // Two services starting on one new store: one migrates, the other
    // waits for it and then finds the schema current.
    if (!exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"), error))
        return false;
    // IMMEDIATE takes SQLite's write lock at once. With a plain BEGIN two starting services could
    // both read the old version before either wrote.
    if (!exec(db, m_kind == Kind::Postgres ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    // The rollback's own error goes into a throwaway, so the caller sees the failure that caused
    // it.
    auto fail = [&] {
        QString ignored;
        exec(db, QStringLiteral("ROLLBACK"), &ignored);
        return false;
    };
    // PostgreSQL's BEGIN locks nothing, so the table is locked before its version is read. This
    // mode shuts out a second migration but still lets others read the version.
    if (m_kind == Kind::Postgres && !exec(db, QStringLiteral("LOCK TABLE schema_version IN EXCLUSIVE MODE"), error))
        return fail();
    int version = 0;
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT version FROM schema_version"))) {
            *error = sqlError(query.lastError());
            return fail();
        }
        if (query.next()) {
            // No row means a new store. Its row is written as 0 because the update further down
            // has no WHERE and would succeed without changing anything on an empty table.
            version = query.value(0).toInt();
        } else if (!exec(db, QStringLiteral("INSERT INTO schema_version (version) VALUES (0)"), error)) {
            return fail();
        }
    }
    // A newer service has already changed this database; working on a schema this code does not
    // know is refused, and nothing is altered.
    if (version > kSchemaVersion) {
        *error = QStringLiteral("the database has schema version %1; this service knows up to %2")
                     .arg(version)
                     .arg(kSchemaVersion);
        return fail();
    }
    // A new store at 0 runs step 1 when kSchemaVersion is 1; a store already at 1 skips the loop
    // and goes straight to the commit.
    for (int next = version + 1; next <= kSchemaVersion; ++next) {
        for (const QString &sql : migration(next, dialect)) {
            if (!exec(db, sql, error))
                return fail();
        }
        // The version moves in the same transaction as the tables. Both databases can roll back
        // CREATE TABLE, so a failing step undoes the two together.
        QSqlQuery bump(db);
        bump.prepare(QStringLiteral("UPDATE schema_version SET version = ?"));
        bump.addBindValue(next);
        if (!bump.exec()) {
            *error = sqlError(bump.lastError());
            return fail();
        }
        qCInfo(lcStore) << "schema migrated to version" << next;
    }
    // A failed COMMIT still needs the rollback, or the connection could stay inside the
    // transaction; fail() then makes the result false.
    return exec(db, QStringLiteral("COMMIT"), error) || fail();
}

} // namespace teesky::server
