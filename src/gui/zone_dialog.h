#pragma once

// View > Time Zone: the zone the window reads times out in, picked from every name the command
// line's --tz accepts, narrowed by what is typed into the filter line.

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace tavrino::gui {

// The list's first two rows: the system's own zone (where the system names one), then Universal
// Time, the default; then every name of the zone database in order.
class ZoneDialog : public QDialog {
    Q_OBJECT
public:
    // current: the name in use, empty for Universal Time; its row starts selected.
    explicit ZoneDialog(const QString& current, QWidget* parent = nullptr);

    // The selected row's zone name, empty for Universal Time.
    QString chosenName() const;

    // The caption of Universal Time's row.
    static QString universalTimeCaption();

public slots:
    void accept() override;

private:
    void filter(const QString& text);

    QLineEdit* filter_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace tavrino::gui
