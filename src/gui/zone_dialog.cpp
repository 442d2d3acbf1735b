/*
 * Offers time zones in a list that typing narrows. Each row pairs a visible caption with the zone
 * name stored as its data, so a caption can say more than the name handed back. The constructor
 * fills the list once; after that filter() only hides rows and moves the selection. The list's
 * current row is the one shared state: filter() sets it, accept() checks it and chosenName() reads
 * it.
 */
#include "gui/zone_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/time_zone.h"

namespace tavrino::gui {
namespace {

// A name as typed: "new york" finds "America/New_York".
QString Searchable(QString text) {
    // Captions and typed text must both pass through here, or case and underscores would keep them
    // from matching.
    return text.replace(u'_', u' ').toCaseFolded();
}

QListWidgetItem* AddRow(QListWidget* list, const QString& caption, const QString& name) {
    auto* item = new QListWidgetItem(caption, list);
    item->setData(Qt::UserRole, name);
    return item;
}

}  // namespace

QString ZoneDialog::universalTimeCaption() {
    return QStringLiteral("Universal Time (UT)");
}

ZoneDialog::ZoneDialog(const QString& current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("zoneDialog"));
    setWindowTitle(QStringLiteral("Time Zone"));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("zoneFilter"));
    filter_->setPlaceholderText(QStringLiteral("Type part of a name, such as Vienna"));
    filter_->setClearButtonEnabled(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("zoneList"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(360, 420);

    if (const auto local = platform::TimeZoneNamed(QStringLiteral("local"))) {
        const QString name = platform::TimeZoneName(*local);
        // The local zone gets its extra row only if its name is also in the full list, so it then
        // appears twice.
        if (platform::TimeZoneNames().contains(name)) {
            AddRow(list_, name + QStringLiteral(" (this computer's zone)"), name);
        }
    }
    AddRow(list_, universalTimeCaption(), QString());
    for (const QString& name : platform::TimeZoneNames()) {
        AddRow(list_, name, name);
    }
    // The first match wins: if current is the local zone, the marked row at the top is selected,
    // not its later twin.
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->data(Qt::UserRole).toString() == current) {
            list_->setCurrentRow(i);
            break;
        }
    }

    connect(filter_, &QLineEdit::textChanged, this, &ZoneDialog::filter);
    // Enter in the filter line takes the row selected, as the OK button does.
    connect(filter_, &QLineEdit::returnPressed, this, &ZoneDialog::accept);
    connect(list_, &QListWidget::itemActivated, this, &ZoneDialog::accept);
    // OK, Enter and an activated row share accept(), so none of them skips its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &ZoneDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    filter_->setFocus();
}

void ZoneDialog::filter(const QString& text) {
    const QString wanted = Searchable(text.trimmed());
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        // An empty filter is contained in every caption, so clearing the line shows all rows
        // again.
        const bool shown = Searchable(item->text()).contains(wanted);
        item->setHidden(!shown);
        if (shown && !first) {
            first = item;
        }
    }
    // What was typed picks the first row that matches, so typing a name and Enter is enough.
    const QListWidgetItem* current = list_->currentItem();
    // With an empty filter a visible selection stays put. If nothing matches, first is null and no
    // row stays current.
    if (!wanted.isEmpty() || !current || current->isHidden()) {
        list_->setCurrentItem(first);
    }
}

void ZoneDialog::accept() {
    // Nothing matches what was typed: there is no zone to take, and the dialog stays open.
    const QListWidgetItem* item = list_->currentItem();
    if (!item || item->isHidden()) {
        QApplication::beep();
        return;
    }
    QDialog::accept();
}

QString ZoneDialog::chosenName() const {
    // Empty also means no current row, so read the result only once accept() has closed the
    // dialog.
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

}  // namespace tavrino::gui
