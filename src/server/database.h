/// The server's SQLite file. Values reach SQL only as bound parameters.
#pragma once

#include <cstdint>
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
    };

    sqlite3_stmt& Prepared(const char* sql);
    [[noreturn]] void Fail() const;

    std::mutex mutex;
    std::unique_ptr<sqlite3, Close> connection;
    /// By the address of their text, which is always a literal.
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements;
};

/// Text that the compiler has seen, so that nothing from a request can become SQL.
struct Sql {
    const char* text;

    consteval Sql(const char* literal) : text(literal) {}
};

/// Has the database to itself for as long as it lives. What it changed is undone unless it commits,
/// and is on the disk when Commit returns.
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
    void Commit() { Run("COMMIT"); }

private:
    Database& database;
    std::scoped_lock<std::mutex> lock;
};

}  // namespace quib::server
