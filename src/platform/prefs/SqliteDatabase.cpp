// SQLite connection lifetime and error reporting.
#include "platform/prefs/SqliteDatabase.h"

#include <sqlite3.h>

namespace engine {

SqliteDatabase::SqliteDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    openError_ = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (openError_ == SQLITE_OK) {
        db_ = db;
        CheckpointOnClose(false);
        // Another instance of the game may hold the write lock for a moment.
        sqlite3_busy_timeout(db_, 2000);
        return;
    }
    openMessage_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(openError_);
    sqlite3_close(db);  // a failed open still allocates a handle
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

bool SqliteDatabase::Exec(const char* sql) { return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SqliteDatabase::CheckpointOnClose(bool checkpoint) {
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

int SqliteDatabase::ErrorCode() const { return db_ ? sqlite3_errcode(db_) : openError_; }

std::string SqliteDatabase::ErrorMessage() const { return db_ ? sqlite3_errmsg(db_) : openMessage_; }

}  // namespace engine
