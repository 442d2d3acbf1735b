/*
 * Puts functions that load a shared library on demand where the linked drawing functions would
 * stand. A save or read call finds the module's file, loads it, compares its version and layout
 * with the program's and then calls the function pointer the module handed over. The outcome of a
 * load is kept in a function-local static, failures included, so later calls give the same reason
 * without trying again. A failure comes back as a message about the user's file and leaves the
 * program running.
 */
#include "cli/drawn_outputs_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <utility>

#include "platform/file_names.h"

namespace tavrino::cli {
namespace {

// Exactly one side is filled: outputs after a load that passed the checks, else error with the
// text that CannotWrite puts after the file's name.
struct Loaded {
    const DrawnOutputs* outputs = nullptr;
    QString error;  // why not, when outputs is null
};

// The module's file in the program's folder (the build's layout), else where the install puts it
// (TAVRINO_MODULES_FROM_BIN, relative to the installed program's folder).
QString ModulePath(const QString& fileName) {
    // The link resolves to the running executable, and section() drops its last part:
    // /usr/bin/tavrino-path gives /usr/bin. The working directory and argv[0] play no part.
    const QDir programFolder =
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    const QString beside = programFolder.filePath(fileName);
    if (QFileInfo::exists(beside)) {
        return beside;
    }
    // Whether this second place holds the file is not tested: if it does not, the load fails and
    // its message shows this path.
    return QDir::cleanPath(
        programFolder.filePath(QStringLiteral(TAVRINO_MODULES_FROM_BIN "/") + fileName));
}

Loaded Load(const QString& fileName) {
    const QString path = ModulePath(fileName);
    // The local QLibrary may go out of scope: its destructor leaves the library loaded, so the
    // returned pointer stays good.
    QLibrary library(path);
    // resolve() loads the library first if needed, so a null entry covers both a file that cannot
    // be loaded and one without this function.
    const auto entry = reinterpret_cast<DrawnOutputsEntry>(library.resolve(kDrawnOutputsEntry));
    if (entry == nullptr) {
        return {nullptr, QStringLiteral("%1 could not be loaded (%2)")
                             .arg(QDir::toNativeSeparators(path), library.errorString())};
    }
    // Never unloaded: its code runs until the program ends.
    const DrawnOutputs* outputs = entry();
    // qstrcmp accepts a null version and finds it different, so such a module is refused too. Both
    // checks come before any function of the table is called with a Run.
    if (outputs == nullptr || qstrcmp(outputs->version, TAVRINO_VERSION) != 0 ||
        outputs->layout != kDrawnOutputsLayout) {
        return {nullptr, QStringLiteral("%1 belongs to another build of the program")
                             .arg(QDir::toNativeSeparators(path))};
    }
    return {outputs, {}};
}

// Each module is loaded once, on first use.
const Loaded& ModuleFor(const PathOptions& options) {
    // The choice looks at the whole run, not at the output being saved: a run with an image and an
    // SVG chart takes both from the SVG module and loads one module, not two.
    if (options.chart && ChartFormatOf(options) == chart::ChartFormat::Svg) {
        static const Loaded withSvg = Load(QStringLiteral(TAVRINO_SVG_MODULE));
        return withSvg;
    }
    static const Loaded drawing = Load(QStringLiteral(TAVRINO_DRAWING_MODULE));
    return drawing;
}

QString CannotWrite(const QString& file, const QString& reason) {
    return QStringLiteral("Cannot write %1: %2").arg(platform::ShownFileName(file), reason);
}

std::optional<QString> SaveImage(const Run& run) {
    const PathOptions& options = run.options();
    const Loaded& module = ModuleFor(options);
    if (module.outputs == nullptr) {
        // options.image must hold a name here, as it is read for the message; SaveChart needs
        // options.chart in the same way.
        return CannotWrite(*options.image, module.error);
    }
    return module.outputs->saveImage(run);
}

std::optional<QString> SaveChart(const Run& run) {
    const PathOptions& options = run.options();
    const Loaded& module = ModuleFor(options);
    if (module.outputs == nullptr) {
        return CannotWrite(*options.chart, module.error);
    }
    return module.outputs->saveChart(run);
}

site::PictureSkyline ReadPicture(const QString& path, const site::PictureRequest& request) {
    // Only the module's outcome is kept here, without the path of the picture, so that each call
    // can name its own file in the message below.
    static const auto loaded = []() -> std::pair<PictureReader, QString> {
        const QString module = ModulePath(QStringLiteral(TAVRINO_PICTURES_MODULE));
        QLibrary library(module);
        const auto entry =
            reinterpret_cast<PictureModuleEntry>(library.resolve(kPictureModuleEntry));
        if (entry == nullptr) {
            return {nullptr, QStringLiteral("%1 could not be loaded (%2)")
                                 .arg(QDir::toNativeSeparators(module), library.errorString())};
        }
        const PictureModule* readers = entry();  // never unloaded: its pictures live on
        if (readers == nullptr || qstrcmp(readers->version, TAVRINO_VERSION) != 0 ||
            readers->layout != kDrawnOutputsLayout) {
            return {nullptr, QStringLiteral("%1 belongs to another build of the program")
                                 .arg(QDir::toNativeSeparators(module))};
        }
        return {readers->readPicture, {}};
    }();
    if (loaded.first == nullptr) {
        site::PictureSkyline refused;
        refused.error = QStringLiteral("%1: cannot be read: %2")
                            .arg(platform::ShownFileName(path), loaded.second);
        return refused;
    }
    return loaded.first(path, request);
}

}  // namespace

// Making this table loads nothing: it holds the addresses of the forwarding functions above, with
// the program's own version and layout.
const DrawnOutputs& LoadedDrawnOutputs() {
    static const DrawnOutputs outputs{TAVRINO_VERSION, kDrawnOutputsLayout, &SaveImage, &SaveChart,
                                      &ReadPicture};
    return outputs;
}

}  // namespace tavrino::cli
