// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference/history.h"
#include "reference/reference_pack.h"
#include "reference/text_search.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QStandardItemModel;
class QStringListModel;
class QTabWidget;
class QTextDocument;
class QTimer;
class QToolButton;
class QTreeView;

namespace tk {
class TImage;
}

namespace orvanta {

class DescriptionView;
class StandardsMapView;

// The reference of standards: a window of its own beside the designed
// window, to study from. The catalogue as a tree by class and group, a
// search over the titles, descriptions and introduction, the descriptions
// with their standard numbers as links and their illustrations, Back and
// Forward, the map of the standards, and cards to print.
//
// The texts are read from the current folder when the window is first
// shown or asked to show something; a description is read again when it
// is opened, and a failure is reported as the catalogue reports it.
class ReferenceWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReferenceWindow(QWidget *parent = nullptr);
    ~ReferenceWindow() override;

    // Shows, raises and activates the window at a standard's description:
    // "1.1.1", "2.4.10" or "5.1.1.4" (a final point is allowed). An unknown
    // code only shows the window.
    void showStandard(const QString &standardCode);

    // Shows the window at the introduction's paragraph on a question: its
    // entry in the question table, 1 to 56 (a hint line gives its question).
    void showQuestionHelp(int question);

    // Whether the designed window shows a recommendation, so that «Открыть
    // в окне» can show a standard in its catalogue view.
    void setOpenInWindowAvailable(bool available);

    // What the window shows, for tests and a screen reader's sake: the
    // opened standard's code ("" for the introduction, nothing yet: null).
    QString shownCode() const;
    // The searched-for results' lines, as the list shows them.
    QStringList resultLines() const;
    // The opened text's plain text.
    QString shownText() const;

Q_SIGNALS:
    // «Открыть в окне»: the catalogue row as the designed window's list
    // has it, such as "1.1.1.   Синтез веполя".
    void openInWindowRequested(const QString &catalogueEntry);
    // A standard was opened to read: by a link, a search result, the map, a
    // row opened or dwelt on, or from beside the window.
    void standardOpened(const QString &catalogueEntry);

protected:
    void showEvent(QShowEvent *event) override;

private:
    using Place = ReferencePlace;

    void buildUi();
    void buildTree();
    void ensureLoaded();
    // Opens a place as a new step of Back and Forward.
    void go(const Place &place);
    // Shows a row reached by the arrow keys: a step of Back and Forward only
    // once dwelt on (or opened by Enter), so that arrowing through the tree
    // leaves one step, not one per row passed.
    void pass(const Place &place);
    void tellOpened(const Place &place);
    void goBack();
    void goForward();
    void present(const Place &place);
    void scrollToLine(int line);
    void showPicture(int index);
    void nextPicture();
    void search(const QString &query);
    void openResult(int row);
    void selectInTree(int text);
    void updateActions();
    void printCard();
    void saveCardPdf();
    void printList();
    void saveListPdf();
    void bringToFront();

    QList<ReferenceText> texts_;
    std::unique_ptr<SearchIndex> index_;
    QList<SearchHit> hits_;
    bool loaded_ = false;
    // The texts the search leaves out, said above its results.
    QString unread_;
    bool openInWindowAvailable_ = false;

    ReferenceHistory history_;
    QStringList pictures_;
    int pictureAt_ = 0;
    bool selectingInTree_ = false;
    QTimer *dwell_ = nullptr;

    QLineEdit *searchField_ = nullptr;
    QTabWidget *leftTabs_ = nullptr;
    QTreeView *tree_ = nullptr;
    QStandardItemModel *treeModel_ = nullptr;
    QListView *results_ = nullptr;
    QStringListModel *resultsModel_ = nullptr;
    QLabel *resultStatus_ = nullptr;
    QTabWidget *rightTabs_ = nullptr;
    DescriptionView *description_ = nullptr;
    // Where the next text is filled before it is shown.
    QTextDocument *spareDocument_ = nullptr;
    QWidget *picturePanel_ = nullptr;
    std::unique_ptr<tk::TImage> picture_;
    QLabel *pictureCaption_ = nullptr;
    QToolButton *backButton_ = nullptr;
    QToolButton *forwardButton_ = nullptr;
    QToolButton *pictureButton_ = nullptr;
    QToolButton *openInWindowButton_ = nullptr;
    QToolButton *printButton_ = nullptr;
    QToolButton *pdfButton_ = nullptr;
    QAction *printCardAction_ = nullptr;
    QAction *pdfCardAction_ = nullptr;
    StandardsMapView *map_ = nullptr;
};

} // namespace orvanta
