// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/reference_window.h"

#include "gui/printing.h"
#include "gui/saving.h"

#include "app/picture_words.h"
#include "catalogue/catalogue_entries.h"
#include "catalogue/picture_description.h"
#include "gui/description_view.h"
#include "gui/standard_card.h"
#include "gui/standards_map_view.h"
#include "reference/description_links.h"
#include "reference/question_help.h"
#include "reference/search_words.h"
#include "reference/standard_links.h"
#include "reference/standards_map.h"
#include "toolkit/accessibility_focus.h"
#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/image.h"

#include <QAccessible>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace orvanta {

namespace {

const QString LinkScheme = QStringLiteral("standard");
constexpr int TextRole = Qt::UserRole + 1;
// The picture pane of the catalogue view.
constexpr QSize PictureSize(316, 120);
// How much of a long line the results list shows around its first match.
constexpr qsizetype ExcerptBefore = 24;
constexpr qsizetype ExcerptLength = 160;
// More lines than anyone reads; a short prefix would match thousands.
constexpr int ResultLimit = 500;
// How long a row reached by the arrow keys is shown before it becomes a
// step of Back and Forward: long enough to hear its name and decide.
constexpr int DwellMilliseconds = 1500;

QString excerpt(const SearchHit &hit)
{
    const QString &line = hit.lineText;
    const qsizetype first = hit.spans.isEmpty() ? 0 : hit.spans.first().first;
    qsizetype start = std::max<qsizetype>(0, first - ExcerptBefore);
    // Start at a word.
    while (start > 0 && !line.at(start - 1).isSpace())
        --start;
    QString shown = line.mid(start, ExcerptLength);
    if (start > 0)
        shown.prepend(QStringLiteral("…"));
    if (start + ExcerptLength < line.size())
        shown.append(QStringLiteral("…"));
    return shown;
}

// Tells a screen reader the current row when a list or the tree takes the
// focus. Qt tells it only of the view, after the view has chosen its row,
// so the row is never read until the arrow keys move; it is told once the
// focus has settled.
class CurrentRowOnFocus : public QObject {
public:
    explicit CurrentRowOnFocus(QAbstractItemView *view) : QObject(view), view_(view) { view->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(this, &CurrentRowOnFocus::tell, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void tell()
    {
        const QModelIndex current = view_->currentIndex();
        if (!view_->hasFocus() || !current.isValid())
            return;
        QAccessibleInterface *viewInterface = QAccessible::queryAccessibleInterface(view_);
        QAccessibleTableInterface *table = viewInterface ? viewInterface->tableInterface() : nullptr;
        if (!table)
            return;
        // The row as the view shows it: in the tree, counted over the open
        // branches above it.
        int row = current.row();
        if (const auto *tree = qobject_cast<QTreeView *>(view_)) {
            row = 0;
            for (QModelIndex above = tree->indexAbove(current); above.isValid(); above = tree->indexAbove(above))
                ++row;
        }
        QAccessibleInterface *cell = table->cellAt(row, current.column());
        if (!cell)
            return;
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView *view_;
};

// Keeps Enter in the search field and the arrow down for the results.
class SearchKeys : public QObject {
public:
    SearchKeys(QObject *parent, QListView *results) : QObject(parent), results_(results) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) && results_->model()->rowCount() > 0) {
                // The row first: a list that takes the focus without one
                // is all a screen reader says, and the row is not read.
                if (!results_->currentIndex().isValid())
                    results_->setCurrentIndex(results_->model()->index(0, 0));
                results_->setFocus();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListView *results_;
};

} // namespace

ReferenceWindow::ReferenceWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Справочник стандартов — Орванта"));
    setObjectName(QStringLiteral("ReferenceWindow"));
    resize(1060, 720);
    buildUi();
}

ReferenceWindow::~ReferenceWindow() = default;

void ReferenceWindow::buildUi()
{
    auto *layout = new QVBoxLayout(this);

    // The row of commands above everything.
    auto *commands = new QHBoxLayout;
    auto makeButton = [this, commands](const QString &text, const QString &name) {
        auto *button = new QToolButton(this);
        button->setText(text);
        button->setObjectName(name);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::TabFocus);
        commands->addWidget(button);
        return button;
    };
    backButton_ = makeButton(QStringLiteral("← Назад"), QStringLiteral("Back"));
    backButton_->setToolTip(QStringLiteral("Назад (Alt+Влево)"));
    forwardButton_ = makeButton(QStringLiteral("Вперёд →"), QStringLiteral("Forward"));
    forwardButton_->setToolTip(QStringLiteral("Вперёд (Alt+Вправо)"));
    openInWindowButton_ = makeButton(QStringLiteral("Открыть в окне"), QStringLiteral("OpenInWindow"));
    openInWindowButton_->setToolTip(
        QStringLiteral("Показать стандарт в каталоге главного окна (когда там показана рекомендация)"));
    printButton_ = makeButton(QStringLiteral("Печать"), QStringLiteral("Print"));
    pdfButton_ = makeButton(QStringLiteral("Сохранить PDF"), QStringLiteral("SavePdf"));
    commands->addStretch();

    auto *printMenu = new QMenu(printButton_);
    printCardAction_ = printMenu->addAction(QStringLiteral("Карточка стандарта…"));
    printCardAction_->setShortcut(QKeySequence::Print);
    QAction *printCardAction = printCardAction_;
    QAction *printListAction = printMenu->addAction(QStringLiteral("Список всех стандартов…"));
    printButton_->setMenu(printMenu);
    printButton_->setPopupMode(QToolButton::InstantPopup);
    auto *pdfMenu = new QMenu(pdfButton_);
    pdfCardAction_ = pdfMenu->addAction(QStringLiteral("Карточка стандарта…"));
    QAction *pdfCardAction = pdfCardAction_;
    QAction *pdfListAction = pdfMenu->addAction(QStringLiteral("Список всех стандартов…"));
    pdfButton_->setMenu(pdfMenu);
    pdfButton_->setPopupMode(QToolButton::InstantPopup);
    addAction(printCardAction);
    connect(printCardAction, &QAction::triggered, this, &ReferenceWindow::printCard);
    connect(printListAction, &QAction::triggered, this, &ReferenceWindow::printList);
    connect(pdfCardAction, &QAction::triggered, this, &ReferenceWindow::saveCardPdf);
    connect(pdfListAction, &QAction::triggered, this, &ReferenceWindow::saveListPdf);

    auto *back = new QAction(this);
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    auto *forward = new QAction(this);
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    addAction(back);
    addAction(forward);
    connect(back, &QAction::triggered, this, &ReferenceWindow::goBack);
    connect(backButton_, &QToolButton::clicked, this, &ReferenceWindow::goBack);
    connect(forward, &QAction::triggered, this, &ReferenceWindow::goForward);
    connect(forwardButton_, &QToolButton::clicked, this, &ReferenceWindow::goForward);
    dwell_ = new QTimer(this);
    dwell_->setSingleShot(true);
    dwell_->setInterval(DwellMilliseconds);
    connect(dwell_, &QTimer::timeout, this, [this] {
        history_.settle();
        if (!history_.isEmpty())
            tellOpened(history_.shown());
    });
    connect(openInWindowButton_, &QToolButton::clicked, this, [this] {
        const QString code = shownCode();
        const int entry = code.isEmpty() ? -1 : entryOfCode(code);
        if (entry >= 0 && openInWindowAvailable_)
            Q_EMIT openInWindowRequested(catalogueEntries().at(entry));
    });
    layout->addLayout(commands);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter, 1);

    // Left: the search field over the contents and the results.
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    searchField_ = new QLineEdit(left);
    searchField_->setObjectName(QStringLiteral("Search"));
    searchField_->setPlaceholderText(QStringLiteral("Поиск: слова из названий, описаний и введения"));
    searchField_->setClearButtonEnabled(true);
    searchField_->setAccessibleName(QStringLiteral("Поиск по справочнику"));
    auto *searchLabel = new QLabel(QStringLiteral("&Поиск:"), left);
    searchLabel->setBuddy(searchField_);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(searchField_, 1);
    leftLayout->addLayout(searchRow);
    auto *findAction = new QAction(this);
    findAction->setShortcut(QKeySequence::Find);
    addAction(findAction);
    connect(findAction, &QAction::triggered, this, [this] {
        searchField_->setFocus();
        searchField_->selectAll();
    });

    leftTabs_ = new QTabWidget(left);
    tree_ = new QTreeView(leftTabs_);
    tree_->setObjectName(QStringLiteral("Contents"));
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setAccessibleName(QStringLiteral("Стандарты по классам и группам"));
    treeModel_ = new QStandardItemModel(tree_);
    tree_->setModel(treeModel_);
    leftTabs_->addTab(tree_, QStringLiteral("Стандарты"));

    auto *resultsPage = new QWidget(leftTabs_);
    auto *resultsLayout = new QVBoxLayout(resultsPage);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    // One model reset a search: rows added one by one would each be told
    // to a screen reader, which then falls behind the typing.
    results_ = new QListView(resultsPage);
    resultsModel_ = new QStringListModel(results_);
    results_->setModel(resultsModel_);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setObjectName(QStringLiteral("Results"));
    results_->setAccessibleName(QStringLiteral("Найденные строки"));
    // Two lines each, cut at the list's edge (the whole line is the tip
    // and what a screen reader reads): rows of one height are laid out at
    // once however many there are.
    results_->setAlternatingRowColors(true);
    results_->setUniformItemSizes(true);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultStatus_ = new QLabel(resultsPage);
    resultStatus_->setObjectName(QStringLiteral("ResultStatus"));
    resultStatus_->setWordWrap(true);
    // A long status wraps; it does not widen the window beyond what fits
    // beside the designed one.
    resultStatus_->setSizePolicy(QSizePolicy::Ignored, resultStatus_->sizePolicy().verticalPolicy());
    resultStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultsLayout->addWidget(resultStatus_);
    resultsLayout->addWidget(results_, 1);
    leftTabs_->addTab(resultsPage, QStringLiteral("Найдено"));
    leftLayout->addWidget(leftTabs_, 1);
    searchField_->installEventFilter(new SearchKeys(this, results_));
    new CurrentRowOnFocus(tree_);
    new CurrentRowOnFocus(results_);

    connect(searchField_, &QLineEdit::textChanged, this, &ReferenceWindow::search);
    connect(searchField_, &QLineEdit::returnPressed, this,
            [this] { openResult(results_->currentIndex().isValid() ? results_->currentIndex().row() : 0); });
    connect(results_, &QListView::activated, this, [this](const QModelIndex &index) { openResult(index.row()); });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (selectingInTree_ || !current.isValid())
            return;
        const QVariant text = current.data(TextRole);
        if (text.isValid())
            pass({text.toInt(), -1, {}});
    });
    // A click opens the row; Enter opens it too and goes on to read it.
    connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        const QVariant text = index.data(TextRole);
        if (text.isValid())
            go({text.toInt(), -1, {}});
    });
    connect(tree_, &QTreeView::activated, this, [this](const QModelIndex &index) {
        const QVariant text = index.data(TextRole);
        if (!text.isValid())
            return;
        go({text.toInt(), -1, {}});
        description_->setFocus(Qt::OtherFocusReason);
    });

    // Right: the opened text with its pictures, and the map.
    rightTabs_ = new QTabWidget(splitter);
    rightTabs_->setObjectName(QStringLiteral("Pages"));
    // The pages' contents (a standard's picture, the map) do not widen the
    // right pane at the left one's cost: the panes keep the widths the
    // window and the user give them, whatever is opened.
    rightTabs_->setSizePolicy(QSizePolicy::Ignored, rightTabs_->sizePolicy().verticalPolicy());
    rightTabs_->setMinimumWidth(200);
    auto *page = new QWidget(rightTabs_);
    auto *pageLayout = new QVBoxLayout(page);
    description_ = new DescriptionView(page);
    // The texts are shown in two documents of the window's, in turn.
    auto *shownDocument = new QTextDocument(this);
    shownDocument->setUndoRedoEnabled(false);
    description_->setDocument(shownDocument);
    spareDocument_ = new QTextDocument(this);
    spareDocument_->setUndoRedoEnabled(false);
    description_->setObjectName(QStringLiteral("Description"));
    description_->setAccessibleName(QStringLiteral("Описание"));
    connect(description_, &DescriptionView::linkActivated, this, [this](const QString &href) {
        const QUrl url(href);
        if (url.scheme() == LinkScheme)
            showStandard(url.path());
    });
    pageLayout->addWidget(description_, 1);

    picturePanel_ = new QWidget(page);
    auto *pictureLayout = new QHBoxLayout(picturePanel_);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    auto *pictureHolder = new QWidget(picturePanel_);
    pictureHolder->setFixedSize(PictureSize);
    picture_ = std::make_unique<tk::TImage>(pictureHolder);
    picture_->setBounds(0, 0, PictureSize.width(), PictureSize.height());
    picture_->setName(QStringLiteral("Illustration"));
    picture_->setDescriber([](const QString &file) { return describePictureFile(file, pictureInWords(file)); });
    pictureLayout->addWidget(pictureHolder);
    auto *pictureSide = new QVBoxLayout;
    pictureButton_ = new QToolButton(picturePanel_);
    pictureButton_->setObjectName(QStringLiteral("NextPicture"));
    pictureButton_->setToolTip(QStringLiteral("Следующий рисунок"));
    connect(pictureButton_, &QToolButton::clicked, this, &ReferenceWindow::nextPicture);
    pictureCaption_ = new QLabel(picturePanel_);
    pictureCaption_->setObjectName(QStringLiteral("PictureCaption"));
    pictureCaption_->setWordWrap(true);
    pictureSide->addWidget(pictureButton_, 0, Qt::AlignLeft);
    pictureSide->addWidget(pictureCaption_, 1);
    pictureLayout->addLayout(pictureSide, 1);
    pageLayout->addWidget(picturePanel_);
    rightTabs_->addTab(page, QStringLiteral("Описание"));

    map_ = new StandardsMapView(rightTabs_);
    map_->setObjectName(QStringLiteral("Map"));
    rightTabs_->addTab(map_, QStringLiteral("Карта стандартов"));
    connect(map_, &StandardsMapView::standardChosen, this, &ReferenceWindow::showStandard);

    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 5);
    splitter->setSizes({330, 730});
    updateActions();
}

void ReferenceWindow::buildTree()
{
    treeModel_->clear();
    auto *root = treeModel_->invisibleRootItem();
    auto *introduction = new QStandardItem(QStringLiteral("Введение"));
    introduction->setData(int(texts_.size()) - 1, TextRole);
    root->appendRow(introduction);
    const StandardsMap map = parseStandardsMap(standardsMapData());
    for (const MapClass &mapClass : map.classes) {
        auto *classItem = new QStandardItem(QStringLiteral("Класс %1. %2").arg(mapClass.number, mapClass.title));
        for (const MapGroup &group : mapClass.groups) {
            auto *groupItem = new QStandardItem(QStringLiteral("%1. %2").arg(group.number, group.title));
            for (int entry : group.entries) {
                auto *item
                    = new QStandardItem(QStringLiteral("%1. %2").arg(texts_.at(entry).code, texts_.at(entry).title));
                item->setData(entry, TextRole);
                groupItem->appendRow(item);
            }
            classItem->appendRow(groupItem);
        }
        root->appendRow(classItem);
    }
}

void ReferenceWindow::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    texts_ = readReferenceTexts();
    const SearchWords words = readSearchWords();
    index_ = std::make_unique<SearchIndex>(texts_, words);
    buildTree();
    map_->load();
    // Said once, where the search shows its results.
    QStringList unread;
    for (const ReferenceText &text : texts_) {
        if (!text.failure.isEmpty())
            unread.append(text.failure.contains(text.path)
                              ? tk::reportText(text.failure)
                              : QStringLiteral("%1: %2").arg(text.path, tk::reportText(text.failure)));
    }
    if (!unread.isEmpty())
        unread_ = QStringLiteral("Не прочитаны, в поиске пропущены: ") + unread.join(QStringLiteral("; "));
    if (!words.problems.isEmpty()) {
        unread_ += (unread_.isEmpty() ? QString() : QStringLiteral(". "))
            + QStringLiteral("В %1 пропущено: %2").arg(SearchWordsPath, words.problems.join(QStringLiteral("; ")));
    }
    if (!unread_.isEmpty())
        resultStatus_->setText(unread_);
}

void ReferenceWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ensureLoaded();
    if (history_.isEmpty()) {
        go({int(texts_.size()) - 1, -1, {}});
        // Opened to look something up: the search field takes the keys.
        searchField_->setFocus();
    } else if (const Place &shown = history_.shown(); shown.line >= 0) {
        // Opened at a line while hidden: the text was laid out at a width
        // it does not have now, and the line is brought into view again.
        scrollToLine(shown.line);
    }
}

void ReferenceWindow::bringToFront()
{
    show();
    raise();
    activateWindow();
}

void ReferenceWindow::showStandard(const QString &standardCode)
{
    ensureLoaded();
    const int entry = entryOfCode(standardCode);
    if (entry >= 0)
        go({entry, -1, {}});
    bringToFront();
}

void ReferenceWindow::showQuestionHelp(int question)
{
    ensureLoaded();
    const int introduction = int(texts_.size()) - 1;
    go({introduction, introductionLineForQuestion(texts_.last().lines, question), {}});
    bringToFront();
}

void ReferenceWindow::setOpenInWindowAvailable(bool available)
{
    openInWindowAvailable_ = available;
    updateActions();
}

QString ReferenceWindow::shownCode() const
{
    if (history_.isEmpty())
        return QString();
    return texts_.at(history_.shown().text).code;
}

QStringList ReferenceWindow::resultLines() const { return resultsModel_->stringList(); }

QString ReferenceWindow::shownText() const { return description_->toPlainText(); }

void ReferenceWindow::go(const Place &place)
{
    if (place.text < 0 || place.text >= texts_.size())
        return;
    dwell_->stop();
    if (history_.open(place))
        present(place);
    tellOpened(place);
}

void ReferenceWindow::tellOpened(const Place &place)
{
    const int entry = texts_.at(place.text).entry;
    if (entry >= 0)
        Q_EMIT standardOpened(catalogueEntries().at(entry));
}

void ReferenceWindow::pass(const Place &place)
{
    if (place.text < 0 || place.text >= texts_.size())
        return;
    history_.pass(place);
    present(place);
    dwell_->start();
}

void ReferenceWindow::goBack()
{
    if (const std::optional<Place> place = history_.back()) {
        dwell_->stop();
        present(*place);
    }
}

void ReferenceWindow::goForward()
{
    if (const std::optional<Place> place = history_.forward()) {
        dwell_->stop();
        present(*place);
    }
}

void ReferenceWindow::present(const Place &place)
{
    ReferenceText &text = texts_[place.text];
    // Read again as the catalogue does, so that the pane shows the file as
    // it is now; a failure is reported once, for this opening.
    readReferenceText(text);
    // Filled while not shown, then shown at once: filled in the view, each
    // piece would be told to a screen reader as a move of the caret, some
    // ten thousand for the introduction, and it would fall behind by
    // seconds. The window's two documents take turns, so that none is made
    // per text and left with the view until the window closes.
    QTextDocument *document = spareDocument_;
    document->clear();
    document->setDefaultFont(description_->font());
    QTextCursor cursor(document);
    QTextCharFormat plain;
    QTextCharFormat heading;
    // The window's font may be set in pixels (the designed window's is),
    // and then has no size in points to enlarge.
    QFont headingFont = description_->font();
    if (headingFont.pointSizeF() > 0)
        headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    else
        headingFont.setPixelSize(int(std::lround(headingFont.pixelSize() * 1.3)));
    headingFont.setBold(true);
    heading.setFont(headingFont, QTextCharFormat::FontPropertiesSpecifiedOnly);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setFontUnderline(true);
    link.setForeground(palette().color(QPalette::Link));
    QStringList lines = text.lines;
    if (!text.failure.isEmpty())
        lines = {text.code.isEmpty() ? text.title : text.code + QStringLiteral(". ") + text.title, QString(),
                 QStringLiteral("Файл не прочитан: ") + tk::reportText(text.failure)};
    for (int n = 0; n < lines.size(); ++n) {
        if (n > 0)
            cursor.insertBlock();
        const QString &line = lines.at(n);
        const QTextCharFormat &base = n == 0 ? heading : plain;
        qsizetype at = 0;
        for (const DescriptionLink &target : descriptionLinks(line, text.entry)) {
            cursor.insertText(line.mid(at, target.start - at), base);
            QTextCharFormat anchor = base;
            anchor.merge(link);
            anchor.setAnchorHref(LinkScheme + u':' + target.code);
            anchor.setToolTip(target.code + QStringLiteral(". ") + texts_.at(target.entry).title);
            cursor.insertText(line.mid(target.start, target.length), anchor);
            at = target.start + target.length;
        }
        cursor.insertText(line.mid(at), base);
    }
    description_->setExtraSelections({});
    spareDocument_ = description_->document();
    description_->setDocument(document);
    // Named apart from its title: the caret's line, read next, is the title.
    description_->setAccessibleName(text.code.isEmpty() ? text.title
                                                        : QStringLiteral("Описание стандарта ") + text.code);

    // The line asked for, highlighted and brought into view.
    QList<QTextEdit::ExtraSelection> marks;
    if (place.line >= 0 && place.line < lines.size() && text.failure.isEmpty()) {
        const QTextBlock block = document->findBlockByNumber(place.line);
        QTextCharFormat mark;
        mark.setBackground(QColor(255, 230, 120));
        mark.setForeground(QColor(Qt::black));
        QList<std::pair<qsizetype, qsizetype>> spans = place.spans;
        if (spans.isEmpty())
            spans.append({0, block.length() - 1});
        for (const auto &[start, length] : spans) {
            QTextCursor span(block);
            span.setPosition(block.position() + int(start));
            span.setPosition(block.position() + int(start + length), QTextCursor::KeepAnchor);
            marks.append({span, mark});
        }
        scrollToLine(place.line);
    } else {
        description_->moveCursor(QTextCursor::Start);
    }
    description_->setExtraSelections(marks);

    map_->setShownStandard(text.code);
    pictures_ = text.entry >= 0 ? illustrationFiles(text.entry) : QStringList();
    picturePanel_->setVisible(!pictures_.isEmpty());
    rightTabs_->setCurrentIndex(0);
    selectInTree(place.text);
    updateActions();
    if (!text.failure.isEmpty())
        tk::Application().ShowException(text.failure);
    if (!pictures_.isEmpty())
        showPicture(0);
}

// The line at the top of the view (or as near it as the text's end
// allows), the caret on it.
void ReferenceWindow::scrollToLine(int line)
{
    description_->setTextCursor(QTextCursor(description_->document()->findBlockByNumber(line)));
    description_->verticalScrollBar()->setValue(description_->verticalScrollBar()->maximum());
    description_->ensureCursorVisible();
}

void ReferenceWindow::showPicture(int index)
{
    pictureAt_ = index;
    const QString &file = pictures_.at(index);
    try {
        picture_->LoadFromFile(file);
    } catch (const tk::Error &error) {
        // The catalogue's report; the pane keeps what it showed.
        tk::Application().ShowException(error.message());
    }
    const int count = int(pictures_.size());
    pictureButton_->setVisible(count > 1);
    // The caption names the picture the next press shows, as in the catalogue.
    pictureButton_->setText(QStringLiteral("Рис.%1").arg((index + 1) % count + 1));
    pictureButton_->setAccessibleName(QStringLiteral("Рисунок %1").arg((index + 1) % count + 1));
    pictureCaption_->setText(count > 1 ? QStringLiteral("Рисунок %1 из %2").arg(index + 1).arg(count) : QString());
}

void ReferenceWindow::nextPicture()
{
    if (pictures_.size() > 1)
        showPicture((pictureAt_ + 1) % int(pictures_.size()));
}

void ReferenceWindow::search(const QString &query)
{
    ensureLoaded();
    hits_ = index_->find(query, ResultLimit);
    QStringList rows;
    rows.reserve(hits_.size());
    for (const SearchHit &hit : hits_) {
        const ReferenceText &text = texts_.at(hit.text);
        const QString where = text.code.isEmpty() ? text.title : text.code + QStringLiteral(". ") + text.title;
        rows.append(where + QStringLiteral("\n") + (hit.line < 0 ? QStringLiteral("в названии") : excerpt(hit)));
    }
    resultsModel_->setStringList(rows);
    QString status = query.trimmed().isEmpty() ? QString()
        : hits_.isEmpty()                      ? QStringLiteral("Ничего не найдено")
        : hits_.size() < ResultLimit           ? QStringLiteral("Найдено строк: %1").arg(hits_.size())
                                     : QStringLiteral("Показаны первые %1 строк: уточните запрос").arg(ResultLimit);
    if (!unread_.isEmpty())
        status += (status.isEmpty() ? QString() : QStringLiteral(". ")) + unread_;
    resultStatus_->setText(status);
    results_->setAccessibleDescription(status);
    if (!query.trimmed().isEmpty())
        leftTabs_->setCurrentIndex(1);
}

void ReferenceWindow::openResult(int row)
{
    if (row < 0 || row >= hits_.size())
        return;
    const SearchHit &hit = hits_.at(row);
    Place place{hit.text, hit.line, hit.spans};
    // A title's match is shown on the description's own first line when
    // that line is the title, else at the top.
    if (hit.line < 0) {
        const QStringList &lines = texts_.at(hit.text).lines;
        place.line = !lines.isEmpty() && lines.first() == hit.lineText ? 0 : -1;
        if (place.line < 0)
            place.spans.clear();
    }
    go(place);
    description_->setFocus();
    // The caret placed on the line found is told as it moves, and a screen
    // reader that takes that in after the focus has come takes the text for
    // already presented and says nothing of it: it is told again.
    tk::RepeatFocusSoon();
}

void ReferenceWindow::selectInTree(int text)
{
    selectingInTree_ = true;
    const QModelIndexList found
        = treeModel_->match(treeModel_->index(0, 0), TextRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) {
        const QModelIndex row = found.first();
        // Its branch open first: Qt tells a screen reader of the current
        // row by its place among the rows shown, and a row in a closed
        // branch has none, so the focus was told to be on the tree's
        // (hidden) column header.
        for (QModelIndex branch = row.parent(); branch.isValid(); branch = branch.parent())
            tree_->expand(branch);
        if (tree_->hasFocus()) {
            tree_->setCurrentIndex(row);
        } else {
            // Without the keyboard the tree says nothing: the focus event
            // Qt sends with its new row would draw a screen reader away
            // from where the keyboard is.
            const QSignalBlocker quiet(tree_->selectionModel());
            tree_->setCurrentIndex(row);
            tree_->viewport()->update();
        }
        tree_->scrollTo(row);
    }
    selectingInTree_ = false;
}

void ReferenceWindow::updateActions()
{
    backButton_->setEnabled(history_.view().canGoBack);
    forwardButton_->setEnabled(history_.view().canGoForward);
    const bool standard = !shownCode().isEmpty();
    openInWindowButton_->setEnabled(standard && openInWindowAvailable_);
    printCardAction_->setEnabled(standard && canPrint());
    pdfCardAction_->setEnabled(standard);
    printButton_->setEnabled(loaded_ && canPrint());
    pdfButton_->setEnabled(loaded_);
}

void ReferenceWindow::printCard()
{
    const QString code = shownCode();
    if (code.isEmpty())
        return;
    const ReferenceText &text = texts_.at(entryOfCode(code));
    auto document = standardCardDocument(text, cardPictures(text.entry));
    printWithDialog(this, QStringLiteral("Печать карточки стандарта %1").arg(code),
                    QStringLiteral("Стандарт %1").arg(code),
                    [&](QPagedPaintDevice &printer) { printOnA4(*document, printer); });
}

void ReferenceWindow::saveCardPdf()
{
    const QString code = shownCode();
    if (code.isEmpty())
        return;
    const ReferenceText &text = texts_.at(entryOfCode(code));
    askAndSave(this,
               {QStringLiteral("Сохранить карточку как PDF"), QStringLiteral("стандарт-%1").arg(code), {FileKind::Pdf}},
               [&](FileKind) { return pdfOnA4(*standardCardDocument(text, cardPictures(text.entry))); });
}

void ReferenceWindow::printList()
{
    auto document = entryListDocument();
    printWithDialog(this, QStringLiteral("Печать списка стандартов"), QStringLiteral("Стандарты"),
                    [&](QPagedPaintDevice &printer) { printOnA4(*document, printer); });
}

void ReferenceWindow::saveListPdf()
{
    askAndSave(this, {QStringLiteral("Сохранить список как PDF"), QStringLiteral("стандарты"), {FileKind::Pdf}},
               [](FileKind) { return pdfOnA4(*entryListDocument()); });
}

} // namespace orvanta
