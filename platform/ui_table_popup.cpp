// SPDX-License-Identifier: GPL-3.0-or-later
// The table popup: a report whose table may be long, in a window that never grows past the
// screen. The table scrolls; the message, the question and the buttons stay in view.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "tr.h"
#include "ui_internal.h"
#include "ui_test.h"

namespace {

// Room a window manager's title bar and frame take around a dialog.
constexpr int FrameAllowance = 48;

// The selected cells, row by row, each row's cells separated by tabs.
QString SelectedCells(const QTableWidget& table) {
    QList<QTableWidgetItem*> items = table.selectedItems();
    std::sort(items.begin(), items.end(), [](const QTableWidgetItem* a, const QTableWidgetItem* b) {
        return a->row() != b->row() ? a->row() < b->row() : a->column() < b->column();
    });
    QString text;
    int row = -1;
    for (const QTableWidgetItem* item : items) {
        if (row >= 0) text += item->row() != row ? QStringLiteral("\n") : QStringLiteral("\t");
        row = item->row();
        text += item->text();
    }
    return text;
}

// Ctrl+C copies the selected cells as lines of tab-separated values, ready for a spreadsheet or
// a report (a plain table view copies the current cell only).
class CopyingTable : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(SelectedCells(*this));
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

QLabel* TextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(text);
    return label;
}

int ShowTable(std::string_view title, std::string_view message, const TableRows& rows,
              std::string_view question) {
    QWidget* parent = QApplication::activeWindow();
    QDialog dlg(parent);
    dlg.setWindowTitle(ui::Q(title));
    auto* layout = new QVBoxLayout(&dlg);
    if (!message.empty()) layout->addWidget(TextLabel(ui::Q(message), &dlg));

    QTableWidget* table = nullptr;
    if (!rows.empty()) {
        std::size_t columns = 0;
        for (const auto& r : rows) columns = std::max(columns, r.size());
        table =
            new CopyingTable(static_cast<int>(rows.size() - 1), static_cast<int>(columns), &dlg);
        QStringList heads;
        for (const std::string& h : rows[0]) heads << ui::Q(h);
        table->setHorizontalHeaderLabels(heads);
        for (std::size_t r = 1; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                auto* item = new QTableWidgetItem(ui::Q(rows[r][c]));
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                table->setItem(static_cast<int>(r - 1), static_cast<int>(c), item);
            }
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table->setWordWrap(false);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        table->setAccessibleName(ui::Q(title) + QStringLiteral(" table"));
        layout->addWidget(table, 1);
    }
    if (!question.empty()) {
        QLabel* q = TextLabel(ui::Q(question), &dlg);
        QFont bold = q->font();
        bold.setBold(true);
        q->setFont(bold);
        layout->addWidget(q);
    }

    auto* buttons = new QDialogButtonBox(&dlg);
    QPushButton* copyAll = buttons->addButton(QString::fromUtf8(Tr("platform", "Copy all")),
                                              QDialogButtonBox::ActionRole);
    copyAll->setAutoDefault(false);
    const QString all = ui::Q(TablePopupText(message, rows, question));
    QObject::connect(copyAll, &QPushButton::clicked, &dlg,
                     [all] { QGuiApplication::clipboard()->setText(all); });
    if (question.empty()) {
        QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
        ok->setDefault(true);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    } else {
        buttons->addButton(QDialogButtonBox::Yes);
        QPushButton* no = buttons->addButton(QDialogButtonBox::No);
        no->setDefault(true);  // a write is never the default
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    }
    layout->addWidget(buttons);

    // As large as the content wants, never larger than the screen less a title bar; what does
    // not fit is the table's to scroll.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 700);
    const int maxWidth = std::max(320, room.width() - 16);
    const int maxHeight = std::max(240, room.height() - FrameAllowance);
    dlg.setMaximumSize(maxWidth, maxHeight);
    if (table) {
        int want = table->horizontalHeader()->height() + 2 * table->frameWidth() + 4;
        for (int r = 0; r < table->rowCount(); ++r) want += table->rowHeight(r);
        int wide = 2 * table->frameWidth() + 4 + table->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < table->columnCount(); ++c) wide += table->columnWidth(c);
        // The rest of the window first; the table takes what is left.
        table->setMinimumHeight(0);
        const int others = layout->sizeHint().height() - table->sizeHint().height();
        table->setMinimumHeight(std::clamp(want, 60, std::max(60, maxHeight - others)));
        table->setMinimumWidth(std::min(wide, maxWidth - 40));
    }
    // Wide enough for the table's columns and for a message line of a readable length.
    QSize size = dlg.sizeHint();
    size.setWidth(std::max(size.width(), 560));
    if (table) size.setWidth(std::max(size.width(), table->minimumWidth() + 2 * 12));
    dlg.resize(size.boundedTo(QSize(maxWidth, maxHeight)));
    if (table) table->setFocus();
    return dlg.exec() == QDialog::Accepted && !question.empty() ? 1 : 0;
}

}  // namespace

int TablePopup(std::string_view title, std::string_view message, const TableRows& table,
               std::string_view question) {
    const PopupKind kind = question.empty() ? PopupTable : PopupTableConfirm;
    if (kind == PopupTable && InModalFreeSection()) {
        // A report asks nothing: inside the receive engine it is told after the cycle, from the
        // event loop, as a message is.
        PostDeferredCall([t = std::string(title), m = std::string(message), table] {
            TablePopup(t, m, table, "");
        });
        return 0;
    }
    const int answer = ui::AnswerByResponder(
        PopupRecord{kind, std::string(title), TablePopupText(message, table, question), table});
    if (answer != ui::NoResponder) return kind == PopupTableConfirm && answer == 1 ? 1 : 0;
    return ShowTable(title, message, table, question);
}
