// The floor for tavrino-path --help: a program that links Qt Core alone and prints a text of the
// same size as the help through QString, as tavrino-path prints its own.

#include <cstdio>

#include <QByteArray>
#include <QString>

int main() {
    QString text;
    for (int i = 0; i < 80; ++i) {
        text += QStringLiteral("  --option VALUE   what the option does, in about one line %1\n")
                    .arg(i);
    }
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                       static_cast<std::size_t>(bytes.size()) &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
