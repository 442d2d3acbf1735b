/*
 * Translates a save request into a QFileDialog and returns the chosen path. NameFiltersFrom()
 * turns the bar-separated filter text into Qt's list, which ShowSaveDialog() must install before
 * it can preselect an entry.
 */
#include "gui/save_dialog.h"

#include <QFileDialog>

namespace tavrino::gui {

QStringList NameFiltersFrom(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Takes description and pattern in pairs. "Bilder|*.bmp|" splits into three parts, and the
    // empty last one has no partner, so the loop leaves it out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        QString pattern = parts[i + 1];
        if (description.isEmpty() && pattern.isEmpty()) {
            continue;
        }
        const QString named = QStringLiteral("(") + pattern + QStringLiteral(")");
        QString entry = description;
        if (pattern == QStringLiteral("*.*")) {
            pattern = QStringLiteral("*");
        }
        const QString wanted = QStringLiteral("(") + pattern + QStringLiteral(")");
        // "Alle Dateien (*.*)" ends with the pattern as given and becomes "Alle Dateien (*)";
        // plain "Bilder" with "*.bmp" becomes "Bilder (*.bmp)".
        if (entry.endsWith(named)) {
            entry.chop(named.size());
            entry += wanted;
        } else {
            entry += QStringLiteral(" ") + wanted;
        }
        filters << entry;
    }
    return filters;
}

QString ShowSaveDialog(QWidget* parent, const platform::SaveDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.InitDir.isEmpty()) {
        dialog.setDirectory(request.InitDir);
    }
    const QStringList filters = NameFiltersFrom(request.Filter);
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1; a value outside the list leaves the dialog's own selection.
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return dialog.selectedFiles().value(0);
}

}  // namespace tavrino::gui
