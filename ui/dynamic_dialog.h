// A resizable dialog base: anchored controls, a size grip, a minimum size and remembered placement.
#pragma once

#include "dynamic_layout.h"

#include <QDialog>
#include <QTimer>

// Stands in for the layout kit's dynamic dialog. A derived dialog creates its controls, calls
// OnInitDialog and then registers its controls with AddSzControl. When the dialog ends (or is
// destroyed first) the placement is stored under "WindowPositions/ID=0x<template id>" and the
// layout is switched off for good.
class CDynamicDialog : public QDialog {
public:
    // `freedom`: CDynamicLayout::kFreedomX | kFreedomY; `options`: kOptionSizeGrip.
    CDynamicDialog(int templateId, QWidget* parent, unsigned freedom, unsigned options);
    ~CDynamicDialog() override;

    // The percentage by which the first start enlarges the window.
    static constexpr int kFirstStartEnlargement = 10;

    const CDynamicLayout& GetLayout() const { return m_layout; }
    void done(int result) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Records the reference and minimum size, creates the size grip, then restores the stored
    // placement or, when there is none, centres the window and enlarges it.
    void OnInitDialog();
    void AddSzControl(QWidget* control, AnchorMode horizontal, AnchorMode vertical, bool placeNow = true);

private:
    void RestoreWindowPlacement();
    void StoreWindowPlacement();
    void CorrectRestoredFrame();

    QString m_section;
    CDynamicLayout m_layout;
    bool m_ended = false;
    // Some window systems (X11) tell the frame only once the window is shown; until then the
    // restored rectangle was applied as if there were none, and is put right when it is known.
    bool m_frameUnknownAtRestore = false;
    EdgeRect m_restoredOuter;
    QTimer m_frameWatch;
    int m_frameWatchTicks = 0;
};
