// The calculator's accessible objects on Qt. The names, the keys and what a press does come
// from the core; this file only hands them to Qt's accessibility interfaces.
#include "QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "QtCalculatorWindow.h"
#include "QtKeypadPopup.h"
#include "access/AccessibleModel.h"
#include "popup/KeypadPopup.h"
#include "window/CalculatorWindow.h"

namespace zorva::qt {
namespace {

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// The states of a child of the model as Qt states; focused only while its window has the focus.
QAccessible::State ToState(const AccessStates& states, bool windowFocused) {
    QAccessible::State state;
    state.focusable = states.focusable;
    state.focused = states.focused && windowFocused;
    state.checkable = states.checkable;
    state.checked = states.checked;
    state.readOnly = states.readOnly;
    return state;
}

// A widget whose parts are items without widgets of their own (the keys of the face, the
// pictures and sizes of the pop-up): what the items ask of it.
class ItemOwner {
public:
    virtual ~ItemOwner() = default;
    virtual int ItemCount() const = 0;
    virtual QString ItemName(int item) const = 0;
    // Screen rectangle in logical pixels.
    virtual QRect ItemRect(int item) const = 0;
    virtual QAccessible::State ItemState(int item) const = 0;
    virtual void PressItem(int item) = 0;
    // The keyboard shortcut that presses the item, or nothing.
    virtual QString ItemShortcut(int) const { return {}; }
};

ItemOwner* OwnerOf(QWidget* widget) {
    return widget != nullptr ? dynamic_cast<ItemOwner*>(QAccessible::queryAccessibleInterface(widget))
                             : nullptr;
}

// One item: a push button (a key) or a menu item (in the pop-up) with a press action. It asks
// its owner for everything, so that it always tells what the widget shows now.
class ItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(QWidget* owner, int item, QAccessible::Role role)
        : owner_(owner), item_(item), role_(role) {}

    bool isValid() const override {
        const ItemOwner* owner = OwnerOf(owner_);
        return owner != nullptr && item_ < owner->ItemCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return OwnerOf(owner_)->ItemName(item_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? OwnerOf(owner_)->ItemRect(item_) : QRect(); }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        if (!isValid()) {
            QAccessible::State gone;
            gone.invalid = true;
            return gone;
        }
        return OwnerOf(owner_)->ItemState(item_);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid()) OwnerOf(owner_)->PressItem(item_);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || !isValid()) return {};
        const QString shortcut = OwnerOf(owner_)->ItemShortcut(item_);
        return shortcut.isEmpty() ? QStringList() : QStringList{shortcut};
    }

private:
    QPointer<QWidget> owner_;
    int item_;
    QAccessible::Role role_;
};

// A widget with item children: the items are made on first use, registered with Qt (which
// then owns them) and removed again with the widget.
class ItemOwnerWidget : public QAccessibleWidget, public ItemOwner {
public:
    ItemOwnerWidget(QWidget* widget, QAccessible::Role role, const QString& name, QAccessible::Role itemRole)
        : QAccessibleWidget(widget, role, name), itemRole_(itemRole) {}
    ~ItemOwnerWidget() override {
        for (const QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_ : QAccessibleWidget::text(t);
    }
    int childCount() const override { return ItemCount() + static_cast<int>(OtherChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index < ItemCount()) return Item(index);
        const auto others = OtherChildren();
        const auto other = static_cast<std::size_t>(index - ItemCount());
        return other < others.size() ? others[other] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* candidate = child(i);
            if (candidate != nullptr && candidate->rect().contains(x, y)) return candidate;
        }
        return nullptr;
    }

protected:
    // Children after the items (the display lines).
    virtual std::vector<QAccessibleInterface*> OtherChildren() const { return {}; }
    void SetName(const QString& name) { name_ = name; }

private:
    QAccessibleInterface* Item(int index) const {
        while (static_cast<int>(items_.size()) <= index) {
            auto* item = new ItemAccessible(widget(), static_cast<int>(items_.size()), itemRole_);
            items_.push_back(QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
    }

    QAccessible::Role itemRole_;
    QString name_;
    mutable std::vector<QAccessible::Id> items_;
};

// The face: a window named "ZORVAcalc" whose children are those of the core's model: the keys
// of the shown keypad, then the number line and the expression line.
class FaceAccessible final : public ItemOwnerWidget {
public:
    explicit FaceAccessible(QtCalculatorWindow* face)
        : ItemOwnerWidget(face, QAccessible::Window, ToQString(kFaceAccessibleName), QAccessible::PushButton),
          face_(face) {
        SetName(ToQString(kFaceAccessibleName));
    }

    int ItemCount() const override { return static_cast<int>(face_->Logic().Engine().Keys().size()); }
    QString ItemName(int item) const override { return ToQString(Child(item).name); }
    QRect ItemRect(int item) const override { return face_->ScreenRectOfFace(Child(item).place); }
    QAccessible::State ItemState(int item) const override {
        QAccessible::State state = ToState(Child(item).states, face_->hasFocus());
        state.invisible = !face_->isVisible();
        return state;
    }
    void PressItem(int item) override { DoDefaultAction(face_->Logic(), static_cast<std::size_t>(item)); }
    QString ItemShortcut(int item) const override { return ToQString(Child(item).shortcut); }

    // The child the keyboard focus is on, while the face has the focus.
    QAccessibleInterface* focusChild() const override {
        if (!face_->hasFocus()) return nullptr;
        return child(static_cast<int>(FocusedFaceChild(face_->Logic())));
    }

protected:
    // The lines, and the pop-up while it is open: Qt lists no pop-up among the application's
    // windows, so it is found under the face that opened it.
    std::vector<QAccessibleInterface*> OtherChildren() const override {
        std::vector<QAccessibleInterface*> others;
        for (const char* name : {kNumberLineName, kExpressionLineName}) {
            if (auto* line = face_->findChild<QLabel*>(QString::fromLatin1(name))) {
                others.push_back(QAccessible::queryAccessibleInterface(line));
            }
        }
        if (QWidget* popup = face_->OpenPopup())
            others.push_back(QAccessible::queryAccessibleInterface(popup));
        return others;
    }

private:
    AccessibleChild Child(int item) const {
        return FaceChildren(face_->Logic()).at(static_cast<std::size_t>(item));
    }

    QtCalculatorWindow* face_;
};

// A display line's text laid out as the label lays it out (its font, width, alignment and
// wrapping), for the places of its characters on the screen: a screen reader's review reads the
// text it finds inside the window there.
class LineLayout {
public:
    explicit LineLayout(const QLabel& line) : line_(line), layout_(line.text(), line.font()) {
        area_ = line.contentsRect();
        QTextOption option(line.alignment());
        option.setWrapMode(line.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        qreal height = 0;
        for (QTextLine row = layout_.createLine(); row.isValid(); row = layout_.createLine()) {
            row.setLineWidth(area_.width());
            row.setPosition({0, height});
            height += row.height();
        }
        layout_.endLayout();
        const Qt::Alignment align = line.alignment();
        if (align.testFlag(Qt::AlignBottom)) top_ = area_.height() - height;
        if (align.testFlag(Qt::AlignVCenter)) top_ = (area_.height() - height) / 2;
    }

    QRect CharacterRect(int offset) const {
        if (offset < 0 || offset >= line_.text().size()) return {};
        const QTextLine row = layout_.lineForTextPosition(offset);
        if (!row.isValid()) return {};
        const qreal from = row.cursorToX(offset);
        const qreal to = row.cursorToX(offset + 1);
        const QRectF local(area_.left() + std::min(from, to), area_.top() + top_ + row.y(),
                           std::abs(to - from), row.height());
        return {line_.mapToGlobal(local.topLeft().toPoint()), local.size().toSize()};
    }

    int OffsetAt(const QPoint& screen) const {
        const QPointF p = QPointF(line_.mapFromGlobal(screen)) - QPointF(area_.left(), area_.top() + top_);
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine row = layout_.lineAt(i);
            if (p.y() < row.y() || p.y() >= row.y() + row.height()) continue;
            const qreal start = row.cursorToX(row.textStart());
            const qreal end = row.cursorToX(row.textStart() + row.textLength());
            if (p.x() < std::min(start, end) || p.x() >= std::max(start, end)) return -1;
            return row.xToCursor(p.x(), QTextLine::CursorOnCharacter);
        }
        return -1;
    }

private:
    const QLabel& line_;
    QTextLayout layout_;
    QRect area_;
    qreal top_ = 0;
};

// A display line: read-only text named "number" or "calculation" whose text is the line's, with
// the text interface; it holds the focus as the model says, and its changes are announced (see
// AnnounceLineChange).
class LineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    LineAccessible(QLabel* line, AccessibleChild::Kind kind)
        : QAccessibleWidget(line, QAccessible::EditableText), line_(line), kind_(kind) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: return ToQString(Model().name);
            case QAccessible::Value: return line_->text();
            default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QWidget* face = line_->window();
        const QAccessible::State model = ToState(Model().states, face != nullptr && face->hasFocus());
        state.readOnly = true;
        state.editable = false;
        state.focusable = model.focusable;
        state.focused = model.focused;
        state.multiLine = line_->wordWrap();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Nothing can be selected; the caret stays at the start.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return line_->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(line_->text().size()); }
    QRect characterRect(int offset) const override { return LineLayout(*line_).CharacterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return LineLayout(*line_).OffsetAt(point); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    AccessibleChild Model() const {
        auto* face = qobject_cast<QtCalculatorWindow*>(line_->window());
        if (face == nullptr) return {};
        const auto children = FaceChildren(face->Logic());
        const auto line = std::ranges::find(children, kind_, &AccessibleChild::kind);
        return line != children.end() ? *line : AccessibleChild{};
    }

    QLabel* line_;
    AccessibleChild::Kind kind_;
};

// The keypad pop-up: its two pictures and its sizes as menu items that pick when pressed.
class PopupAccessible final : public ItemOwnerWidget {
public:
    explicit PopupAccessible(QtKeypadPopup* popup)
        : ItemOwnerWidget(popup, QAccessible::PopupMenu, ToQString(PopupAccessibleName(Language())),
                          QAccessible::MenuItem),
          popup_(popup) {
        SetName(ToQString(PopupAccessibleName(Language())));
    }

    int ItemCount() const override { return PopupItemCount(); }
    QString ItemName(int item) const override { return ToQString(Item(item).name); }
    QRect ItemRect(int item) const override { return popup_->ScreenRectOfItem(item); }
    QAccessible::State ItemState(int item) const override { return ToState(Item(item).states, true); }
    void PressItem(int item) override { popup_->PickItem(item); }
    int FocusedItem() const { return popup_->Logic().FocusedItem(); }
    QAccessibleInterface* parent() const override {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* face = qobject_cast<QtCalculatorWindow*>(window);
            if (face != nullptr && face->OpenPopup() == popup_)
                return QAccessible::queryAccessibleInterface(face);
        }
        return QAccessibleWidget::parent();
    }

private:
    QtCalculatorWindow* Face() const {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* face = qobject_cast<QtCalculatorWindow*>(window);
            if (face != nullptr && face->OpenPopup() == popup_) return face;
        }
        return nullptr;
    }
    LanguageState Language() const {
        const QtCalculatorWindow* face = Face();
        return face != nullptr ? face->Logic().Language() : LanguageState{};
    }
    AccessibleChild Item(int item) const {
        return PopupChildren(popup_->Logic(), Language()).at(static_cast<std::size_t>(item));
    }

    QtKeypadPopup* popup_;
};

// The number just shown, as a notification: a screen reader speaks a notification that shows
// wherever the focus is (a text change it speaks only where the user typed into the text). It is
// no child of the face, so that it is never read twice by a review of the face.
class NumberNotification final : public QAccessibleInterface {
public:
    explicit NumberNotification(QtCalculatorWindow* face) : face_(face) {}

    bool isValid() const override { return !face_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return face_ ? face_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return face_ ? QAccessible::queryAccessibleInterface(face_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && face_ ? face_->NumberLineText() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QtCalculatorWindow> face_;
};

QAccessibleInterface* CalculatorAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (auto* face = qobject_cast<QtCalculatorWindow*>(object)) return new FaceAccessible(face);
    if (auto* popup = qobject_cast<QtKeypadPopup*>(object)) return new PopupAccessible(popup);
    if (auto* line = qobject_cast<QLabel*>(object)) {
        if (line->objectName() == QLatin1String(kNumberLineName))
            return new LineAccessible(line, AccessibleChild::Kind::NumberLine);
        if (line->objectName() == QLatin1String(kExpressionLineName)) {
            return new LineAccessible(line, AccessibleChild::Kind::ExpressionLine);
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CalculatorAccessibleFactory);
        return true;
    }();
    static_cast<void>(installed);
}

void AnnouncePopupOpened(QWidget* popup) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(popup, QAccessible::PopupMenuStart);
    QAccessible::updateAccessibility(&event);
    AnnouncePopupFocus(popup);
}

void AnnouncePopupFocus(QWidget* popup) {
    if (!QAccessible::isActive()) return;
    auto* owner = dynamic_cast<PopupAccessible*>(QAccessible::queryAccessibleInterface(popup));
    if (owner == nullptr) return;
    QAccessibleInterface* item = owner->child(owner->FocusedItem());
    if (item == nullptr) return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void AnnounceFocus(QtCalculatorWindow* face) {
    if (!QAccessible::isActive() || !face->hasFocus()) return;
    QAccessibleInterface* faceInterface = QAccessible::queryAccessibleInterface(face);
    if (faceInterface == nullptr) return;
    QAccessibleInterface* focused = faceInterface->focusChild();
    if (focused == nullptr) return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void AnnounceNumber(QtCalculatorWindow* face) {
    if (!QAccessible::isActive() || !face->isActiveWindow()) return;
    static QHash<QtCalculatorWindow*, QAccessible::Id> notifications;
    auto found = notifications.find(face);
    if (found == notifications.end()) {
        found = notifications.insert(face,
                                     QAccessible::registerAccessibleInterface(new NumberNotification(face)));
        QObject::connect(face, &QObject::destroyed,
                         [face] { QAccessible::deleteAccessibleInterface(notifications.take(face)); });
    }
    QAccessibleEvent event(QAccessible::accessibleInterface(*found), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void AnnounceLineChange(QLabel* line, const QString& before, const QString& after) {
    if (before == after || !QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent event(line, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

}  // namespace zorva::qt
