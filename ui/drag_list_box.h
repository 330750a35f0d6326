// A list box whose lines can be dragged with the mouse: the drag list box of the window system,
// built on the list's own mouse handling (press, move with the button held, release).
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>

// While the left button is held after a press on a line, the mouse is grabbed, an insertion guide
// is drawn before the line under the cursor and the list scrolls a line at a time while the cursor
// is held just above or below it. The release calls Dropped; Escape, another button, a lost focus
// or a hidden window cancel through CancelDrag. The lines themselves are only moved by Dropped.
class CDragListBox : public QListWidget {
public:
    explicit CDragListBox(QWidget* parent = nullptr);
    ~CDragListBox() override;

    // The line under a point in screen coordinates: -1 over no line (also below the last line).
    // A point just above or below the list, with `autoScroll`, first scrolls the list one line.
    int ItemFromPt(QPoint globalPos, bool autoScroll = true);

    bool IsDragging() const { return m_dragSource >= 0; }
    // The line before which the insertion guide is drawn, -1 when none.
    int GetInsertIndex() const { return m_insertIndex; }
    // Ends a drag without reporting it.
    void CancelDrag();

    // Lines and scrolling of the window system's list box, for the view interface.
    int GetTopLine() const;
    void SetTopLine(int index);

protected:
    // Called on a press on line `index`; true lets the drag begin. Draws the guide at the line.
    virtual bool BeginDrag(int index, QPoint globalPos);
    // Called as the cursor moves during a drag; draws the guide before the line under it.
    virtual void Dragging(QPoint globalPos);
    // Called at the release: moves line `source` before the line under the cursor.
    virtual void Dropped(int source, QPoint globalPos);
    // Called when a drag is cancelled; removes the guide.
    virtual void CancelDrag(QPoint globalPos);
    // Draws the insertion guide before line `index` (-1: removes it).
    virtual void DrawInsert(int index);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void EndDrag();
    void OnScrollTimer();

    int m_dragSource = -1;
    int m_insertIndex = -1;
    QPoint m_lastGlobalPos;
    QTimer m_scrollTimer;
};
