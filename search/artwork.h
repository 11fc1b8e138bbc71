#pragma once

#include <QAbstractButton>
#include <QWidget>

class QLineEdit;

namespace teesky {

// A round button drawn in code: a magnifier, a plus or a cross.
class IconButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum Icon { Search, Plus, Close };
    IconButton(Icon icon, const QString &name, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *) override;

private:
    Icon m_icon;
};

// The search field artwork, "searchField": a rounded field with the text
// input "inputtxt", the search button "parsesearch_btn" and the suggest
// button "sugg_btn". Drawn at kWidth x kHeight and scaled as a whole.
class SearchFieldArt : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 64;

    explicit SearchFieldArt(QWidget *parent = nullptr);

    QLineEdit *inputtxt() const { return m_input; }
    QAbstractButton *parsesearch_btn() const { return m_search; }
    QAbstractButton *sugg_btn() const { return m_suggest; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    QLineEdit *m_input;
    IconButton *m_search;
    IconButton *m_suggest;
};

} // namespace teesky
