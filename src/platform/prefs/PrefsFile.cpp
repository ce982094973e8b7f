// prefs.sqlite: damage checks on open, the one-table schema, all-or-nothing writes.
#include "platform/prefs/PrefsFile.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "platform/prefs/SqliteDatabase.h"
#include "platform/prefs/SqliteStatement.h"

namespace engine {
namespace {
constexpr int kSchemaVersion = 1;
constexpr int kIntKind = 0;
constexpr int kStringKind = 1;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"  // 0: int_value holds it, 1: text_value
    " int_value INTEGER,"
    " text_value TEXT);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

bool IsDamageCode(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// Reads the single integer a query returns; false when the query fails.
bool QueryInt(SqliteDatabase& db, const char* sql, int& value) {
    SqliteStatement query(db, sql);
    if (!query.IsValid() || query.Step() != SqliteStatement::StepResult::Row) return false;
    value = query.ColumnInt(0);
    return true;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The check's report spans lines and may list every page; the log wants one short line.
std::string OneLine(const std::string& report) {
    constexpr size_t kMaxLength = 160;
    std::string line;
    for (char c : report) {
        if (c == '\n') {
            line += "; ";
        } else {
            line += c;
        }
    }
    return line.size() > kMaxLength ? line.substr(0, kMaxLength) + "..." : line;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// SQLite opens the store and its side files by name: through a link the player's values (or a
// journal) would land wherever it points, even outside the data directory.
std::string SymbolicLinkAmong(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::is_symlink(path + suffix, ignored)) return path + suffix;
    }
    return {};
}

bool RenameIfPresent(const std::string& from, const std::string& to, std::string& error) {
    if (!Exists(from)) return true;
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) error = ec.message();
    return !ec;
}
}  // namespace

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {}

// Statements must be finalized before their connection closes.
PrefsFile::~PrefsFile() {
    replace_.reset();
    delete_.reset();
    db_.reset();
}

PrefsFile::OpenResult PrefsFile::Open(PrefsMap& loaded) {
    if (const std::string link = SymbolicLinkAmong(path_); !link.empty())
        return Fail(OpenResult::Unavailable, link + " is a symbolic link, which the game never follows");
    db_ = std::make_unique<SqliteDatabase>(path_);
    if (!db_->IsOpen()) return Fail(OpenResult::Unavailable, db_->ErrorMessage());
    std::string report;
    if (!PassesQuickCheck(report)) {
        return report.empty() ? FailFromDatabase("check") : Fail(OpenResult::Damaged, "integrity check: " + report);
    }
    // Schema first: a file that is not ours must be set aside exactly as it was found.
    const OpenResult schema = PrepareSchema();
    if (schema != OpenResult::Ready) return schema;
    // WAL makes a commit one append to the log: a killed process leaves the old or the new
    // values. NORMAL sync may lose the last save on power loss, never consistency. If the file
    // system refuses WAL, the rollback journal is just as atomic, so failures here are ignored.
    db_->Exec("PRAGMA journal_mode = WAL");
    db_->Exec("PRAGMA synchronous = NORMAL");
    if (!Load(loaded)) {
        loaded.clear();
        return FailFromDatabase("read");
    }
    // Only a store that passed every check may have its log folded into the file.
    db_->CheckpointOnClose(true);
    return OpenResult::Ready;
}

PrefsFile::OpenResult PrefsFile::Fail(OpenResult result, std::string problem) {
    problem_ = std::move(problem);
    return result;
}

PrefsFile::OpenResult PrefsFile::FailFromDatabase(const char* what) {
    const OpenResult result = IsDamageCode(db_->ErrorCode()) ? OpenResult::Damaged : OpenResult::Unavailable;
    return Fail(result, std::string(what) + ": " + db_->ErrorMessage());
}

// Fills `report` only when the check ran and found faults; a check that cannot run leaves
// it empty and the connection's error says why.
bool PrefsFile::PassesQuickCheck(std::string& report) {
    SqliteStatement check(*db_, "PRAGMA quick_check");
    if (!check.IsValid() || check.Step() != SqliteStatement::StepResult::Row) return false;
    const std::string first = check.ColumnText(0);
    if (first == "ok") return true;
    report = OneLine(first);
    return false;
}

PrefsFile::OpenResult PrefsFile::PrepareSchema() {
    int version = 0;
    int objects = 0;
    if (!QueryInt(*db_, "PRAGMA user_version", version) || !QueryInt(*db_, "SELECT count(*) FROM sqlite_master", objects)) {
        return FailFromDatabase("read schema");
    }
    if (version == 0 && objects == 0) {
        if (!db_->Exec(kCreateSchema)) return FailFromDatabase("create table");
    } else if (version != kSchemaVersion) {
        return Fail(OpenResult::Damaged, "not a preference store (schema version " + std::to_string(version) + ")");
    }
    replace_ = std::make_unique<SqliteStatement>(
        *db_, "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)");
    delete_ = std::make_unique<SqliteStatement>(*db_, "DELETE FROM prefs WHERE key = ?1");
    if (!replace_->IsValid() || !delete_->IsValid()) {
        return Fail(OpenResult::Damaged, "unexpected table layout: " + db_->ErrorMessage());
    }
    return OpenResult::Ready;
}

bool PrefsFile::Load(PrefsMap& loaded) {
    SqliteStatement select(*db_, "SELECT key, kind, int_value, text_value FROM prefs");
    if (!select.IsValid()) return false;
    SqliteStatement::StepResult step;
    while ((step = select.Step()) == SqliteStatement::StepResult::Row) {
        if (select.ColumnInt(1) == kIntKind) {
            loaded[select.ColumnText(0)] = select.ColumnInt(2);
        } else {
            loaded[select.ColumnText(0)] = select.ColumnText(3);
        }
    }
    return step == SqliteStatement::StepResult::Done;
}

bool PrefsFile::Write(const PrefsMap& values, const PrefsKeySet& changed, bool wipe) {
    if (db_->Exec("BEGIN IMMEDIATE") && WriteKeys(values, changed, wipe) && db_->Exec("COMMIT")) return true;
    problem_ = db_->ErrorMessage();
    db_->Exec("ROLLBACK");
    return false;
}

bool PrefsFile::WriteKeys(const PrefsMap& values, const PrefsKeySet& changed, bool wipe) {
    if (wipe && !db_->Exec("DELETE FROM prefs")) return false;
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        if (found == values.end()) {
            delete_->Bind(1, key);
            if (!delete_->Run()) return false;
            continue;
        }
        replace_->Bind(1, key);
        if (const int* number = std::get_if<int>(&found->second)) {
            replace_->Bind(2, kIntKind);
            replace_->Bind(3, *number);
        } else {
            replace_->Bind(2, kStringKind);
            replace_->Bind(4, std::get<std::string>(found->second));
        }
        if (!replace_->Run()) return false;
    }
    return true;
}

std::string PrefsFile::MoveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + LocalTimeStamp();
    std::string target = base;
    for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
    if (!RenameIfPresent(path, target, error)) return "";
    // A stale log left beside a new store would be replayed into it, so the side files go too.
    for (const char* side : {"-wal", "-shm"}) {
        if (!RenameIfPresent(path + side, target + side, error)) {
            error = "moved to " + target + " but not its " + side + " file: " + error;
            return "";
        }
    }
    return target;
}

}  // namespace engine
