// Writes tavrino-path's manual page and bash completion, made from its option table, into a
// folder: tavrino-path.1 and tavrino-path.bash. Run by the build (data/CMakeLists.txt).
// Usage: make_cli_docs FOLDER VERSION DATE

#include <cstdio>

#include <QFile>
#include <QString>

#include "cli/cli_docs.h"

namespace {

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_cli_docs: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage: make_cli_docs FOLDER VERSION DATE\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString version = QString::fromLocal8Bit(argv[2]);
    const QString date = QString::fromLocal8Bit(argv[3]);
    const bool written =
        WriteText(folder + QStringLiteral("/tavrino-path.1"),
                  tavrino::cli::ManPage(version, date)) &&
        WriteText(folder + QStringLiteral("/tavrino-path.bash"), tavrino::cli::BashCompletion());
    return written ? 0 : 1;
}
