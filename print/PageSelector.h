#pragma once

// PageSelector, the preview's page selector: a drop-down list with one entry
// per page, in which a page number can also be typed. A document of tens of
// thousands of pages cannot be paged through in a list; Enter after a typed
// number picks that page's entry, as choosing it in the list does (a number
// past the last page picks the last, 0 the first, and the box shows the page
// picked). Leaving the box does what Enter does. Whatever else is typed is
// refused, and an emptied box shows the chosen page again.
//
// Screen readers know it by its accessible name, as its label says ("Page"),
// and hear the page on display as its value; its list is named too.

#include <QComboBox>

class PageSelector : public QComboBox
{
    Q_OBJECT

public:
    explicit PageSelector(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickTypedPage();
    void showChosenPage();
};
