/*
 * Writes a window's visible controls as lines of text by walking its widget tree depth first.
 * ShownControlsList writes the window's line and starts AddControls, which fills one Entry per
 * control through AddLook and AddContents and calls itself again for containers only. The list and
 * the running count are passed by reference through the whole walk, so a control's index is the
 * number of control lines before its own, and that index is what its children give as their
 * parent.
 */
#include "ui/control_list.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

#include "ui/number_box.h"

namespace quaystead {

namespace {

constexpr std::pair<QPalette::ColorRole, const char*> kColourRoles[] = {
    {QPalette::Window, "Window"}, {QPalette::WindowText, "WindowText"}, {QPalette::Base, "Base"},
    {QPalette::Text, "Text"},     {QPalette::Button, "Button"},         {QPalette::ButtonText, "ButtonText"}};

// The first of the widget's classes that is the toolkit's own: ours live in a namespace, the toolkit's not.
QString ToolkitClass(const QWidget& widget) {
  // The walk goes from the most derived class upwards: for a ClickableImage it skips
  // "quaystead::ClickableImage" and returns "QLabel".
  for (const QMetaObject* meta = widget.metaObject(); meta != nullptr; meta = meta->superClass()) {
    if (!QByteArray(meta->className()).contains("::")) return QString::fromLatin1(meta->className());
  }
  return QStringLiteral("QWidget");
}

// Containers whose children stand where the design put them; every other control's children are its parts.
bool HoldsControls(const QWidget& widget) {
  // A plain QWidget is recognised by its exact meta-object, because a cast to QWidget would
  // succeed for every control and open up spin boxes and combo boxes as well.
  return qobject_cast<const QGroupBox*>(&widget) != nullptr ||
         widget.metaObject() == &QWidget::staticMetaObject;
}

// One control's fields, in the order they are written.
class Entry {
 public:
  void Add(const char* key, const QString& value) { fields_.emplace_back(QLatin1String(key), value); }
  void Add(const char* key, int value) { Add(key, QString::number(value)); }
  // Seventeen significant digits let a double be read back unchanged; 0.1 is written as
  // 0.10000000000000001.
  void Add(const char* key, double value) { Add(key, QString::number(value, 'g', 17)); }
  // Text must be passed as a QString: a bare string literal would pick this overload, since a
  // pointer converts to bool before it converts to QString, and be written as 1.
  void Add(const char* key, bool value) { Add(key, value ? QStringLiteral("1") : QStringLiteral("0")); }
  void Add(const char* key, const QSize& size) {
    Add(key, QStringLiteral("%1,%2").arg(size.width()).arg(size.height()));
  }
  void AddColour(const QString& key, const QColor& colour) {
    // HexArgb puts the alpha first, so opaque red is written as #ffff0000.
    fields_.emplace_back(QStringLiteral("palette.") + key, colour.name(QColor::HexArgb));
  }

  // KIND, then KEY=VALUE for each field, separated by tabs; a value's backslash, tab and line end written as
  // \\, \t and \n.
  QString Line(const QString& kind) const {
    QString line = kind;
    for (const auto& [key, value] : fields_) {
      QString escaped = value;
      // The backslash has to be doubled before the others are replaced. Done later, it would also
      // double the backslashes those replacements bring in, and a tab would read back as a
      // backslash and a t.
      escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
          .replace(QLatin1Char('\t'), QLatin1String("\\t"))
          .replace(QLatin1Char('\n'), QLatin1String("\\n"))
          .replace(QLatin1Char('\r'), QLatin1String("\\r"));
      // Keys are written unescaped, so they must hold no tab, line end or equals sign. A value may
      // hold an equals sign, because the first one in a field ends the key.
      line += QLatin1Char('\t') + key + QLatin1Char('=') + escaped;
    }
    return line + QLatin1Char('\n');
  }

 private:
  std::vector<std::pair<QString, QString>> fields_;
};

// A number box's focus is its text field's.
bool HasFocus(const QWidget& window, const QWidget& control) {
  // The window remembers its focus widget even while it is not the active window, so the answer
  // does not depend on which window has the keyboard.
  const QWidget* focus = window.focusWidget();
  return focus != nullptr && (focus == &control || focus == control.focusProxy());
}

// Qt's description of the font only where it is not the one the control has from its container, and the
// colours likewise: the list stays short, so that reading it costs the yardstick little.
void AddLook(const QWidget& widget, Entry& entry) {
  const QFont font = widget.font();
  entry.Add("font.family", font.family());
  // QFontInfo gives the size of the font really used; QFont's own pixelSize() is -1 when the size
  // was set in points.
  entry.Add("font.pixelSize", QFontInfo(font).pixelSize());
  entry.Add("font.weight", font.weight());
  // isWindow() is tested first because a top-level window may have no parent to compare with; a
  // widget that is not a window has one.
  if (widget.isWindow() || font != widget.parentWidget()->font()) entry.Add("font", font.toString());
  for (const auto& [role, name] : kColourRoles) {
    const QColor colour = widget.palette().color(role);
    if (widget.isWindow() || colour != widget.parentWidget()->palette().color(role))
      entry.AddColour(QLatin1String(name), colour);
  }
  entry.Add("autoFillBackground", widget.autoFillBackground());
}

// A template because QSpinBox and QDoubleSpinBox share these getters by name only, not through a
// base class. The getters' result type picks the int or the double Add.
template <typename Box>
void AddRange(const Box& box, Entry& entry) {
  entry.Add("minimum", box.minimum());
  entry.Add("maximum", box.maximum());
  entry.Add("value", box.value());
}

// What the control shows, by its kind.
void AddContents(const QWidget& control, Entry& entry) {
  // None of the toolkit classes tested here derives from another, so at most one outer branch
  // runs. A control of some other kind adds nothing here and is listed with its general fields
  // alone.
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    entry.Add("text", label->text());
    entry.Add("textFormat", static_cast<int>(label->textFormat()));
    entry.Add("alignment", static_cast<int>(label->alignment()));
    entry.Add("wordWrap", label->wordWrap());
    entry.Add("margin", label->margin());
    entry.Add("indent", label->indent());
    const QMargins margins = label->contentsMargins();
    entry.Add("contentsMargins", QStringLiteral("%1,%2,%3,%4")
                                     .arg(margins.left())
                                     .arg(margins.top())
                                     .arg(margins.right())
                                     .arg(margins.bottom()));
    // Labels that show the same picture share its pixels: the same key.
    if (const QPixmap picture = label->pixmap(); !picture.isNull()) {
      entry.Add("pixmap", picture.size());
      entry.Add("pixmapKey", QString::number(picture.cacheKey()));
      entry.Add("pixmapAlpha", picture.hasAlphaChannel());
    }
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    entry.Add("text", button->text());
    entry.Add("checkable", button->isCheckable());
    entry.Add("checked", button->isChecked());
    entry.Add("autoExclusive", button->autoExclusive());
    // This is the size the button allots to its icon, not that of the picture; a button without an
    // icon has no such field.
    if (!button->icon().isNull()) entry.Add("icon", button->iconSize());
    if (const auto* push = qobject_cast<const QPushButton*>(&control)) {
      entry.Add("flat", push->isFlat());
      entry.Add("default", push->isDefault());
      entry.Add("autoDefault", push->autoDefault());
      entry.Add("menu", push->menu() != nullptr);
    }
  } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) {
    entry.Add("text", spin->text());
    entry.Add("alignment", static_cast<int>(spin->alignment()));
    entry.Add("frame", spin->hasFrame());
    entry.Add("accelerated", spin->isAccelerated());
    entry.Add("buttonSymbols", static_cast<int>(spin->buttonSymbols()));
    if (const auto* box = qobject_cast<const NumberBox*>(&control)) {
      AddRange(*box, entry);
      entry.Add("maxLength", box->maxCharacters());
    } else if (const auto* whole = qobject_cast<const QSpinBox*>(&control)) {
      AddRange(*whole, entry);
    } else if (const auto* fraction = qobject_cast<const QDoubleSpinBox*>(&control)) {
      AddRange(*fraction, entry);
      entry.Add("decimals", fraction->decimals());
    }
  } else if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
    // Entry::Line escapes the line feeds that join the items, so the items A and B stay on the
    // control's one line as A\nB.
    entry.Add("items", items.join(QLatin1Char('\n')));
    entry.Add("currentIndex", combo->currentIndex());
  } else if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
    entry.Add("text", group->title());
    entry.Add("flat", group->isFlat());
    entry.Add("checkable", group->isCheckable());
    entry.Add("checked", group->isChecked());
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
    entry.Add("text", edit->text());
  }
}

void AddControls(const QWidget& window, const QWidget& container, int containerIndex, int& count,
                 QString& list) {
  // Direct children only: a search through all levels would list nested controls under the wrong
  // parent and then again when their container is walked.
  for (const QWidget* control : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isVisibleTo asks whether the control would show once the window does, so the list can be
    // made before the window is on screen. A control skipped here takes no index, and nothing
    // inside it is listed.
    if (control->isWindow() || !control->isVisibleTo(&window)) continue;
    // Positions are relative to the window, not the container: a control at 10,20 in a group at
    // 100,50 is written as 110,70.
    const QRect geometry(control->mapTo(&window, QPoint(0, 0)), control->size());
    Entry entry;
    entry.Add("name", control->objectName());
    entry.Add("class", QString::fromLatin1(control->metaObject()->className()));
    entry.Add("qtClass", ToolkitClass(*control));
    entry.Add("parent", containerIndex);
    entry.Add("x", geometry.x());
    entry.Add("y", geometry.y());
    entry.Add("width", geometry.width());
    entry.Add("height", geometry.height());
    entry.Add("enabled", control->isEnabled());
    entry.Add("focus", HasFocus(window, *control));
    entry.Add("focusPolicy", static_cast<int>(control->focusPolicy()));
    AddLook(*control, entry);
    if (!control->toolTip().isEmpty()) entry.Add("toolTip", control->toolTip());
    AddContents(*control, entry);
    // The index is taken and the line written before the children are walked, so a parent's line
    // precedes every line that refers to it.
    const int index = count++;
    list += entry.Line(QStringLiteral("control"));
    if (HoldsControls(*control)) AddControls(window, *control, index, count, list);
  }
}

}  // namespace

QByteArray ShownControlsList(const QWidget& window) {
  Entry entry;
  entry.Add("width", window.width());
  entry.Add("height", window.height());
  entry.Add("title", window.windowTitle());
  AddLook(window, entry);
  QString list = entry.Line(QStringLiteral("window"));
  int count = 0;
  // The window's own line takes no index; -1 stands for it and the first control is 0.
  AddControls(window, window, -1, count, list);
  return list.toUtf8();
}

}  // namespace quaystead
