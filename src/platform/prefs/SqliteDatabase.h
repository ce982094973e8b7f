// Owns one SQLite connection; closes it on destruction. Keeps sqlite3.h out of other headers.
#pragma once
#include <string>

struct sqlite3;

namespace engine {

class SqliteDatabase {
public:
    // Opens (creating if absent) the database file, never through a symbolic link. Check
    // IsOpen() and ErrorMessage(). Closing leaves the write-ahead log as it is until
    // CheckpointOnClose(true): a log that turns out not to belong to the file must never be
    // copied into it.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    // Runs statements that take no parameters and return no rows we need.
    bool Exec(const char* sql);
    void CheckpointOnClose(bool checkpoint);
    // Result code and text of the last failure on this connection.
    int ErrorCode() const;
    std::string ErrorMessage() const;
    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    int openError_ = 0;
    std::string openMessage_;
};

}  // namespace engine
