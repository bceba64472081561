/*
 * Gives out one SQLite connection to one transaction at a time, and turns SQL with bound values
 * into rows of text. A Transaction holds the connection's mutex while it works; its queries go
 * through Rows, which takes a cached statement, binds, steps and resets it. Commit writes to the
 * write-ahead log under that mutex, then lets it go and waits for the flush under a second one.
 * Fail turns SQLite's last message into an exception.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

namespace quib::server {
namespace {

// Run at each start, so it must be harmless on a file that has its tables. With WAL and
// synchronous at NORMAL, SQLite does not sync the log at each commit, so a commit is durable only
// after Flush. SQLite enforces foreign keys only on connections that ask for it. The UNIQUE
// columns may be NULL for many players, since NULLs count as distinct.
constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL; -- Transaction::Commit flushes the log.
PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    created_at INTEGER NOT NULL,
    username TEXT UNIQUE COLLATE NOCASE,
    display_name TEXT UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    contact_email TEXT,
    password_hash TEXT
);
CREATE TABLE IF NOT EXISTS devices (
    digest TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players
);
CREATE INDEX IF NOT EXISTS devices_by_player ON devices (player);
CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY,
    purpose TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES players,
    expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tokens_by_player ON tokens (player, purpose);
CREATE TABLE IF NOT EXISTS balances (
    player TEXT NOT NULL REFERENCES players,
    currency TEXT NOT NULL,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player, currency)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS currency_changes (
    player TEXT NOT NULL REFERENCES players,
    request_id TEXT NOT NULL,
    amount INTEGER NOT NULL,
    PRIMARY KEY (player, request_id)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS user_data (
    player TEXT NOT NULL REFERENCES players,
    key TEXT NOT NULL,
    is_public INTEGER NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, key)
);
CREATE TABLE IF NOT EXISTS friends (
    player TEXT NOT NULL REFERENCES players,
    friend TEXT NOT NULL REFERENCES players,
    PRIMARY KEY (player, friend)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS title_events (
    id INTEGER PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    written_at INTEGER NOT NULL,
    event TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS title_events_by_player ON title_events (player, id);
)";

/// Columns that files made by earlier versions lack: table, column, and its declaration.
constexpr const char* kAddedColumns[][3] = {
    {"currency_changes", "currency", "ALTER TABLE currency_changes ADD COLUMN currency TEXT"},
    {"currency_changes", "number", "ALTER TABLE currency_changes ADD COLUMN number INTEGER"},
};

// The text is bound without a copy, so it must stay alive until the statement has been stepped to
// its end.
void Bind(sqlite3_stmt& statement, int index, const Transaction::Value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL instead of an
        // empty string.
        sqlite3_bind_text64(&statement, index, text->empty() ? "" : text->data(), text->size(),
                            SQLITE_STATIC, SQLITE_UTF8);
    } else {
        sqlite3_bind_int64(&statement, index, std::get<int64_t>(value));
    }
}

Transaction::Row ReadRow(sqlite3_stmt& statement) {
    Transaction::Row row(sqlite3_column_count(&statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        // NULL gives a null pointer and leaves the string empty, so a row cannot tell NULL from
        // ''. The length is asked for after the text, because the conversion to text can change
        // it.
        if (const unsigned char* text = sqlite3_column_text(&statement, column)) {
            row[column].assign(text, text + sqlite3_column_bytes(&statement, column));
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the status is looked at: a failed open usually still gives a handle, which
    // holds the message for Fail and has to be closed.
    connection.reset(opened);
    if (status != SQLITE_OK) Fail();
    sqlite3_busy_timeout(opened, 2000);
    if (sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, and SQLite's ADD COLUMN fails
    // on a column that is there, so each is looked up first. New files get these columns here too.
    for (const auto& [table, column, addition] : kAddedColumns) {
        sqlite3_stmt& has = Prepared("SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
        sqlite3_bind_text(&has, 1, table, -1, SQLITE_STATIC);
        sqlite3_bind_text(&has, 2, column, -1, SQLITE_STATIC);
        const bool isThere = sqlite3_step(&has) == SQLITE_ROW;
        // Ends the read before the table is altered, and readies the cached statement for the next
        // column.
        sqlite3_reset(&has);
        if (!isThere && sqlite3_exec(opened, addition, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail();
        }
    }
    // Comes after the schema, since WAL mode makes this file and "r+" does not create one.
    log.reset(std::fopen(sqlite3_filename_wal(sqlite3_db_filename(opened, "main")), "r+e"));
    if (!log) throw std::runtime_error("database: cannot open the log");
}

// Statements are declared after the connection and so are finalized before it. With one left over,
// sqlite3_close would return SQLITE_BUSY and leave the connection open.
void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Database::Close::operator()(std::FILE* file) const {
    std::fclose(file);
}

/// One flush serves all the commits that were made during the one before.
void Database::Flush(int64_t commit) {
    const std::scoped_lock lock(flushMutex);
    // Say commit 5 is being flushed while 6 and 7 are written and wait here. Then 6 flushes both
    // and sets the count to 7, and 7 returns at once.
    if (flushedCommits >= commit) return;
    // Read before the flush: a commit that arrives during it may not be covered, and must not be
    // counted.
    const int64_t written = commits;
    // Syncs the file rather than the handle, so it covers what SQLite wrote through its own.
    if (fdatasync(fileno(log.get())) != 0)
        throw std::runtime_error("database: cannot flush the log");
    flushedCommits = written;
}

sqlite3_stmt& Database::Prepared(const char* sql) {
    // A failed prepare leaves an empty entry, which the next call tries again.
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
        statement.reset(prepared);
    }
    return *statement;
}

void Database::Fail() const {
    throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection.get())));
}

// The mutex comes first, as BEGIN fails inside another open transaction. It is not recursive, so a
// thread must not open a second Transaction while it has one.
Transaction::Transaction(Database& database) : database(database), lock(database.mutex) {
    Run("BEGIN");
}

Transaction::~Transaction() {
    // Without the lock, which is so when Flush threw, an open transaction would be someone else's
    // and must not be rolled back.
    if (!lock.owns_lock()) return;
    sqlite3* connection = database.connection.get();
    // Autocommit is on again after a commit, or when SQLite has itself rolled back after an error;
    // ROLLBACK would then fail.
    if (!sqlite3_get_autocommit(connection)) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::Commit() {
    Run("COMMIT");
    // Counted while the mutex is held, so the numbers follow the order of the commits in the log.
    const int64_t commit = ++database.commits;
    // The disk is slow, and others can work meanwhile.
    lock.unlock();
    database.Flush(commit);
    // Taken back so that the destructor looks at the connection under the mutex.
    lock.lock();
}

std::vector<Transaction::Row> Transaction::Rows(Sql sql, std::initializer_list<Value> values) {
    sqlite3_stmt& statement = database.Prepared(sql.text);
    int index = 0;
    // SQLite counts parameters from 1. Bindings survive a reset, so each call must give a value
    // for every placeholder.
    for (const Value& value : values) Bind(statement, ++index, value);

    std::vector<Row> rows;
    while (sqlite3_step(&statement) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    // The loop ends alike on the last row and on an error; the reset reports the error of the last
    // step, and leaves the statement ready for its next use.
    if (sqlite3_reset(&statement) != SQLITE_OK) database.Fail();
    return rows;
}

std::optional<std::string> Transaction::Text(Sql sql, std::initializer_list<Value> values) {
    std::vector<Row> rows = Rows(sql, values);
    if (rows.empty()) return std::nullopt;
    // No row gives nullopt, but a NULL in the first row gives an empty string.
    return std::move(rows.front().at(0));
}

std::optional<int64_t> Transaction::Number(Sql sql, std::initializer_list<Value> values) {
    const std::optional<std::string> text = Text(sql, values);
    if (!text) return std::nullopt;
    // The column must not be NULL: that arrives as empty text, on which stoll throws.
    return std::stoll(*text);
}

int Transaction::Run(Sql sql, std::initializer_list<Value> values) {
    Rows(sql, values);
    // Means something only after INSERT, UPDATE or DELETE; other statements leave the earlier
    // count standing.
    return sqlite3_changes(database.connection.get());
}

}  // namespace quib::server
