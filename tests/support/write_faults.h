#pragma once

// Real write faults, the one table for the atomic writer and everything that writes through it.
// Each fault is made by the system, as a full disk or a locked file would make it, and works as
// root too.

#include <optional>
#include <ostream>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>
#include <QDir>
#include <QString>

#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/read_only_file.h"
#include "support/read_only_folder.h"

namespace tavrino::testing {

enum class Fault {
    MissingFolder,       // the file's folder is not there
    FolderAtPath,        // a folder stands where the file should be
    SizeLimitCutsShort,  // the disk fills up in the middle of the write
    SizeLimitZero,       // the disk is full before the first byte
    NameTooLong,         // a name longer than the file system allows
    ReadOnlyFile,        // a file that nobody may change stands there
    ReadOnlyFolder,      // a folder that takes no new file, and the file is not there yet
};

struct FaultCase {
    const char* name;
    Fault fault;
    const char* reason;  // the system's text where it is fixed, else empty
};

inline void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

inline const FaultCase kWriteFaults[] = {
    {"MissingFolder", Fault::MissingFolder, "No such file or directory"},
    {"FolderAtPath", Fault::FolderAtPath, ""},
    {"SizeLimitCutsShort", Fault::SizeLimitCutsShort, "File too large"},
    {"SizeLimitZero", Fault::SizeLimitZero, "File too large"},
    {"NameTooLong", Fault::NameTooLong, ""},
    {"ReadOnlyFile", Fault::ReadOnlyFile, ""},
    {"ReadOnlyFolder", Fault::ReadOnlyFolder, "Permission denied"},
};

// One fault for a file called name in folder. A fault that leaves a file at the path puts old
// there first, and the write must keep it byte for byte.
class WriteFault {
public:
    WriteFault(Fault fault, const QString& folder, const QString& name, const QByteArray& old);

    // Where the write goes.
    const QString& path() const { return path_; }
    // False when this system cannot make the fault; why() says so, for the skip message.
    bool ok() const { return ok_; }
    const QString& why() const { return why_; }
    // True when a file stood at the path before, which the write must keep.
    bool keepsOldFile() const {
        return fault_ == Fault::SizeLimitCutsShort || fault_ == Fault::SizeLimitZero ||
               fault_ == Fault::ReadOnlyFile;
    }

    // Runs write while the fault holds: a size limit only lasts for the write, so that the test
    // itself can still write its files.
    template <typename Write>
    auto during(Write&& write) {
        if (fault_ == Fault::SizeLimitCutsShort || fault_ == Fault::SizeLimitZero) {
            FileSizeLimit limit(fault_ == Fault::SizeLimitZero ? 0 : 10);
            EXPECT_TRUE(limit.ok());
            return std::forward<Write>(write)();
        }
        if (fault_ == Fault::ReadOnlyFolder) {
            // For root, on a thread that has given up its right to ignore permissions.
            using Result = decltype(write());
            if constexpr (std::is_void_v<Result>) {
                EXPECT_TRUE(readOnlyFolder_->run([&] { write(); }));
                return;
            } else {
                std::optional<Result> result;
                EXPECT_TRUE(readOnlyFolder_->run([&] { result.emplace(write()); }));
                return std::move(result).value_or(Result());
            }
        }
        return std::forward<Write>(write)();
    }

    // Checks what the failed write left: the old file, or the folder, as they were.
    void expectUntouched(const QByteArray& old) const;

    // Takes the fault away; the path the next write goes to (a shorter name for NameTooLong).
    QString mend(const QString& shortName);

private:
    Fault fault_;
    QString folder_;
    QString path_;
    std::optional<ReadOnlyFile> readOnly_;
    std::optional<ReadOnlyFolder> readOnlyFolder_;
    bool ok_ = true;
    QString why_;
};

// Checks "<prefix><path shown the system's way>: <reason>"; an empty reason only asks for one.
void ExpectCannot(const std::optional<QString>& message, const char* prefix, const QString& path,
                  const char* reason = "");

}  // namespace tavrino::testing
