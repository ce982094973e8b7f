// Owns one SQLite connection; closes it on destruction. Keeps sqlite3.h out of other headers.
#pragma once
#include <string>

struct sqlite3;

namespace engine {

class SqliteDatabase {
public:
    // Opens (creating if absent) the database file. Check IsOpen() and ErrorMessage().
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    // Runs statements that take no parameters and return no rows we need.
    bool Exec(const char* sql);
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
