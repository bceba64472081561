/// The server's SQLite file. Values reach SQL only as bound parameters.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quib::server {

class Database {
public:
    /// Makes the file and its tables when they are not there.
    explicit Database(const std::filesystem::path& file);

private:
    friend class Transaction;

    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
        void operator()(std::FILE* file) const;
    };

    sqlite3_stmt& Prepared(const char* sql);
    /// Waits until the commits up to this one are on the disk.
    void Flush(int64_t commit);
    [[noreturn]] void Fail() const;

    std::mutex mutex;
    std::unique_ptr<sqlite3, Close> connection;
    /// By the address of their text, which is always a literal.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements;

    std::atomic<int64_t> commits = 0;  ///< Written to the log so far.
    std::mutex flushMutex;
    std::unique_ptr<std::FILE, Close> log;  ///< SQLite's write-ahead log, only to be flushed.
    int64_t flushedCommits = 0;
};

/// Text that the compiler has seen, so that nothing from a request can become SQL.
struct Sql {
    const char* text;

    consteval Sql(const char* literal) : text(literal) {}
};

/// Has the database to itself until it commits. What it changed is undone unless it does, and is on
/// the disk when Commit returns.
class Transaction {
public:
    using Value = std::variant<int64_t, std::string_view>;
    /// Every column as text; empty for NULL.
    using Row = std::vector<std::string>;

    explicit Transaction(Database& database);
    ~Transaction();

    std::vector<Row> Rows(Sql sql, std::initializer_list<Value> values = {});
    /// The first column of the first row.
    std::optional<std::string> Text(Sql sql, std::initializer_list<Value> values = {});
    std::optional<int64_t> Number(Sql sql, std::initializer_list<Value> values = {});
    /// Returns how many rows changed.
    int Run(Sql sql, std::initializer_list<Value> values = {});
    void Commit();

private:
    Database& database;
    std::unique_lock<std::mutex> lock;
};

}  // namespace quib::server
