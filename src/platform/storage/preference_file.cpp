/*
 * Reads and writes the preferences table, with a Connection of its own for each call. Reading
 * checks the file in a fixed order: whether it holds anything, whether it is sound, its layout,
 * and last its owner. The first check that fails decides which exception is thrown, and those
 * about layout and owner carry the values that could be read. Writing puts every change and the
 * owner into one transaction.
 */
#include "platform/storage/preference_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/crypto.h"
#include "platform/json.h"

namespace quib {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Closing it undoes a transaction that was not committed.
class Connection {
public:
    Connection(const std::filesystem::path& file, int flags) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        // SQLite usually hands back a connection even when opening fails, and it must be closed
        // all the same. So it is owned before the status is checked, and Check can take the
        // message from it.
        database.reset(opened);
        Check(status);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
    }

    void Run(const std::string& sql) {
        Check(sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr));
    }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr));
        return {prepared, &sqlite3_finalize};
    }
    /// False after the last row, when the statement is ready to run again.
    bool NextRow(const Statement& statement) {
        if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
        // After a failed step the reset returns that step's error, and after the last row it
        // returns SQLITE_OK, so this one check tells the two apart.
        Check(sqlite3_reset(statement.get()));
        return false;
    }
    int Number(const char* sql) {
        const Statement statement = Prepare(sql);
        return NextRow(statement) ? sqlite3_column_int(statement.get(), 0) : 0;
    }
    std::string Text(const char* sql);

private:
    static constexpr int kBusyMilliseconds = 2000;

    void Check(int status) const {
        if (status == SQLITE_OK) return;
        // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, comes down to 11, which is
        // SQLITE_CORRUPT.
        const int kind = sqlite3_errcode(database.get()) & 0xff;
        if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB) {
            throw DamagedPreferenceFile(sqlite3_errmsg(database.get()));
        }
        throw std::runtime_error(sqlite3_errmsg(database.get()));
    }

    // `sqlite3_close` refuses while a statement is left, so a Statement must be declared after its
    // Connection in order to be destroyed before it.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, &sqlite3_close};
};

std::string TextAt(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, as fetching may convert the value and so change the
    // number of bytes.
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? std::string(text, text + sqlite3_column_bytes(row, column)) : "";
}

std::string Connection::Text(const char* sql) {
    const Statement statement = Prepare(sql);
    return NextRow(statement) ? TextAt(statement.get(), 0) : "";
}

// The value column has no declared type, so SQLite keeps what was bound: 2.0 comes back as a
// float, and the text "2" as a text.
PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes SQLite keep the pointer and take no copy, so the string must live until
    // the statement has run. Those bound here belong to the caller's `changes`.
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Whether a text is what the cipher makes: Base64 of whole blocks.
bool LooksEnciphered(std::string_view text) {
    // "abcd" decodes to 3 bytes and so counts as plain, while 24 characters that decode to 16
    // bytes count as enciphered.
    constexpr size_t kBlockBytes = 16;
    const std::optional<std::string> bytes = FromBase64(text);
    return bytes && !bytes->empty() && bytes->size() % kBlockBytes == 0;
}

// The result points into `value` and is null for a number or a plain text.
const std::string* EncipheredText(const PreferenceValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && LooksEnciphered(*text) ? text : nullptr;
}

/// Under another key, about one text in 256 would end in sound padding, and very few of those
/// would be UTF-8.
bool IsMostlyDecipheredBy(const AesCipher& cipher, const PreferenceValues& values) {
    int enciphered = 0;
    int deciphered = 0;
    for (const auto& [key, value] : values) {
        if (const std::string* text = EncipheredText(value)) {
            ++enciphered;
            const std::optional<std::string> plain = cipher.Decrypt(FromBase64(*text).value());
            // ValidUtf8 replaces what is not UTF-8, so only a text that was sound already comes
            // back unchanged.
            deciphered += plain && ValidUtf8(*plain) == *plain;
        }
    }
    // It takes more than half: 3 of 5 are enough, 2 of 4 are not. With nothing enciphered, no
    // value depends on the key, and the answer is yes.
    return enciphered == 0 || deciphered * 2 > enciphered;
}

/// The table's columns; the file is left to a newer version when they are other than these.
constexpr const char* kLayout = "key,value";

}  // namespace

PreferenceValues ReadPreferenceFile(const std::filesystem::path& file, int owner,
                                    const AesCipher* cipher) {
    // Writable if it can be, so that a commit that a crash cut short is undone.
    Connection connection(file, SQLITE_OPEN_READWRITE);
    // A file without any table, such as one of no length, counts as having no preferences, not as
    // damaged.
    if (connection.Number("SELECT count(*) FROM sqlite_schema") == 0) return {};
    // The quick check would miss an index that no longer matches its table.
    if (!connection.Number("SELECT integrity_check = 'ok' FROM pragma_integrity_check")) {
        throw DamagedPreferenceFile("the file is damaged");
    }

    const std::string layout =
        connection.Text("SELECT group_concat(name, ',') FROM pragma_table_info('preferences')");
    PreferenceValues values;
    if (layout.find("key") != std::string::npos && layout.find("value") != std::string::npos) {
        const Statement rows = connection.Prepare("SELECT key, value FROM preferences");
        while (connection.NextRow(rows)) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    }
    // The layout is judged before the owner, so a file of another layout is reported as newer
    // whichever installation wrote it.
    if (layout != kLayout) throw NewerPreferenceFile(std::move(values));
    if (connection.Number("PRAGMA user_version") != owner) {
        if (cipher && IsMostlyDecipheredBy(*cipher, values)) {
            throw DamagedPreferenceHeader(std::move(values));
        }
        // Without the other installation's key these texts are of no use, so only what is in the
        // clear is handed on.
        std::erase_if(values, [](const auto& entry) { return EncipheredText(entry.second); });
        throw ForeignPreferenceFile(std::move(values));
    }
    return values;
}

void WritePreferenceFile(const std::filesystem::path& file, int owner,
                         const PreferenceChanges& changes) {
    Connection connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    connection.Run("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
    connection.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    connection.Run(fmt::format("PRAGMA user_version = {}", owner));

    const Statement store = connection.Prepare("REPLACE INTO preferences VALUES (?, ?)");
    const Statement remove = connection.Prepare("DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : changes) {
        const Statement& statement = value ? store : remove;
        Bind(statement.get(), 1, key);
        if (value) std::visit([&](const auto& held) { Bind(store.get(), 2, held); }, *value);
        // Neither statement yields a row, so this runs it to its end and resets it, without which
        // the next key could not be bound.
        connection.NextRow(statement);
    }
    connection.Run("COMMIT");
}

}  // namespace quib
