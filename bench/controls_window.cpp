// The second yardstick for the editor's start-up: the bare window (background_window.h) holding the same
// controls the editor's window shows, made with the toolkit alone, so that what the toolkit itself costs
// for that content is measured beside what the editor costs. Nothing of the editor's own work is done: no
// values, documents or game files, no translations, no pictures decoded.
//
// The controls come from the list the editor writes of its window (its QUAYSTEAD_TEST_DUMP_CONTROLS seam,
// src/ui/control_list.h, its fields read here in under half a millisecond): each is made of the toolkit class
// the editor's is made of (the editor's number box is a QAbstractSpinBox with a text field; here it is a
// QSpinBox of the same range and value), in the same order and parent, at the same place and size, with the
// same text, font, colours, enabled and checked state. The font is the program's face, embedded and
// registered the same way. A label's picture or a button's icon is a pixmap of the same size filled with one
// colour: what holding and drawing it costs, without the decoding. The editor's background label is left out:
// the window paints the background as the bare window does.
//
// Arguments: the list's file, then the bare window's (width, height and the background's scale).
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QByteArrayView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QSpinBox>
#include <QStringList>

#include "background_window.h"

namespace {

constexpr std::pair<QPalette::ColorRole, const char*> kColourRoles[] = {
    {QPalette::Window, "palette.Window"}, {QPalette::WindowText, "palette.WindowText"},
    {QPalette::Base, "palette.Base"},     {QPalette::Text, "palette.Text"},
    {QPalette::Button, "palette.Button"}, {QPalette::ButtonText, "palette.ButtonText"}};

// One line of the list: its fields by key, as views into the line (which outlives the entry), turned into
// text only when asked for: most of the list's fields are never read twice, and making a string of each would
// cost the yardstick milliseconds.
class Entry {
 public:
  explicit Entry(QByteArrayView line) {
    qsizetype start = line.indexOf('\t');
    while (start >= 0) {
      const qsizetype end = line.indexOf('\t', start + 1);
      const QByteArrayView field = line.sliced(start + 1, (end < 0 ? line.size() : end) - start - 1);
      const qsizetype equals = field.indexOf('=');
      if (equals > 0) fields_.push_back({field.first(equals), field.sliced(equals + 1)});
      start = end;
    }
  }
  bool Has(const char* key) const { return !Find(key).isNull(); }
  QString Text(const char* key) const { return Unescaped(Find(key)); }
  int Number(const char* key) const { return Find(key).toInt(); }
  double Fraction(const char* key) const { return Find(key).toDouble(); }
  bool Flag(const char* key) const { return Find(key) == "1"; }
  QList<int> Numbers(const char* key) const {
    QList<int> numbers;
    for (const QByteArray& part : Find(key).toByteArray().split(',')) numbers.append(part.toInt());
    return numbers;
  }

 private:
  struct Field {
    QByteArrayView key;
    QByteArrayView value;
  };

  QByteArrayView Find(const char* key) const {
    for (const Field& field : fields_) {
      if (field.key == key) return field.value;
    }
    return {};
  }

  static QString Unescaped(QByteArrayView value) {
    if (!value.contains('\\')) return QString::fromUtf8(value);
    QByteArray plain;
    for (qsizetype i = 0; i < value.size(); ++i) {
      if (value[i] != '\\' || i + 1 == value.size()) {
        plain += value[i];
        continue;
      }
      const char next = value[++i];
      plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return QString::fromUtf8(plain);
  }

  std::vector<Field> fields_;
};

// As the editor registers its face: the embedded file's bytes in place where they are stored uncompressed.
void RegisterFont(const char* path) {
  const QResource resource(QString::fromLatin1(path));
  QByteArray bytes;
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
  } else {
    QFile file(QString::fromLatin1(path));
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  }
  if (QFontDatabase::addApplicationFontFromData(bytes) == -1)
    std::fprintf(stderr, "controls_window: font %s not registered\n", path);
}

// The font and colours where they differ from what the control has from its parent.
void TakeLook(QWidget& widget, const Entry& entry) {
  QFont font;
  if (entry.Has("font") && font.fromString(entry.Text("font")) && font != widget.font()) widget.setFont(font);
  QPalette palette = widget.palette();
  bool changed = false;
  for (const auto& [role, name] : kColourRoles) {
    const QColor colour = QColor::fromString(entry.Text(name));
    if (colour.isValid() && palette.color(role) != colour) {
      palette.setColor(role, colour);
      changed = true;
    }
  }
  if (changed) widget.setPalette(palette);
}

QPixmap FilledPixmap(const QList<int>& size) {
  QPixmap pixmap(size.value(0), size.value(1));
  pixmap.fill(QColor(96, 72, 40, 160));
  return pixmap;
}

QWidget* MakeControl(const Entry& entry, QWidget* parent) {
  const QString kind = entry.Text("qtClass");
  const QString text = entry.Text("text");
  if (kind == QLatin1String("QLabel")) {
    auto* label = new QLabel(parent);
    label->setTextFormat(static_cast<Qt::TextFormat>(entry.Number("textFormat")));
    label->setAlignment(static_cast<Qt::Alignment>(entry.Number("alignment")));
    label->setWordWrap(entry.Flag("wordWrap"));
    label->setMargin(entry.Number("margin"));
    label->setIndent(entry.Number("indent"));
    const QList<int> margins = entry.Numbers("contentsMargins");
    label->setContentsMargins(margins.value(0), margins.value(1), margins.value(2), margins.value(3));
    if (entry.Has("pixmap")) {
      label->setPixmap(FilledPixmap(entry.Numbers("pixmap")));
    } else {
      label->setText(text);
    }
    return label;
  }
  if (kind == QLatin1String("QPushButton") || kind == QLatin1String("QCheckBox") ||
      kind == QLatin1String("QRadioButton")) {
    QAbstractButton* button = nullptr;
    if (kind == QLatin1String("QPushButton")) {
      auto* push = new QPushButton(text, parent);
      push->setFlat(entry.Flag("flat"));
      push->setAutoDefault(entry.Flag("autoDefault"));
      push->setDefault(entry.Flag("default"));
      push->setCheckable(entry.Flag("checkable"));
      // The button's arrow; the editor's menu lists the presets found, which is the editor's work.
      if (entry.Flag("menu")) push->setMenu(new QMenu(push));
      button = push;
    } else if (kind == QLatin1String("QCheckBox")) {
      button = new QCheckBox(text, parent);
    } else {
      button = new QRadioButton(text, parent);
    }
    button->setAutoExclusive(entry.Flag("autoExclusive"));
    button->setChecked(entry.Flag("checked"));
    if (entry.Has("icon")) {
      const QPixmap icon = FilledPixmap(entry.Numbers("icon"));
      button->setIcon(icon);
      button->setIconSize(icon.size());
    }
    return button;
  }
  if (kind == QLatin1String("QAbstractSpinBox") || kind == QLatin1String("QSpinBox") ||
      kind == QLatin1String("QDoubleSpinBox")) {
    QAbstractSpinBox* box = nullptr;
    if (kind == QLatin1String("QDoubleSpinBox")) {
      auto* fraction = new QDoubleSpinBox(parent);
      fraction->setDecimals(entry.Number("decimals"));
      fraction->setRange(entry.Fraction("minimum"), entry.Fraction("maximum"));
      fraction->setValue(entry.Fraction("value"));
      box = fraction;
    } else {
      auto* whole = new QSpinBox(parent);
      whole->setRange(entry.Number("minimum"), entry.Number("maximum"));
      whole->setValue(entry.Number("value"));
      box = whole;
    }
    box->setAlignment(static_cast<Qt::Alignment>(entry.Number("alignment")));
    box->setFrame(entry.Flag("frame"));
    box->setAccelerated(entry.Flag("accelerated"));
    box->setButtonSymbols(static_cast<QAbstractSpinBox::ButtonSymbols>(entry.Number("buttonSymbols")));
    return box;
  }
  if (kind == QLatin1String("QComboBox")) {
    auto* combo = new QComboBox(parent);
    if (entry.Has("items")) combo->addItems(entry.Text("items").split(QLatin1Char('\n')));
    combo->setCurrentIndex(entry.Number("currentIndex"));
    return combo;
  }
  if (kind == QLatin1String("QGroupBox")) {
    auto* group = new QGroupBox(text, parent);
    group->setFlat(entry.Flag("flat"));
    group->setCheckable(entry.Flag("checkable"));
    if (group->isCheckable()) group->setChecked(entry.Flag("checked"));
    return group;
  }
  if (kind == QLatin1String("QLineEdit")) return new QLineEdit(text, parent);
  if (kind != QLatin1String("QWidget"))
    std::fprintf(stderr, "controls_window: %s made as a plain QWidget\n", kind.toUtf8().constData());
  return new QWidget(parent);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: controls_window CONTROLS.txt [WIDTH HEIGHT [SCALE]]\n");
    return 2;
  }
  RegisterFont(":/fonts/Heuristica-Regular.otf");
  RegisterFont(":/fonts/Heuristica-Bold.otf");
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "controls_window: cannot read %s\n", argv[1]);
    return 1;
  }
  const QList<QByteArray> lines = file.readAll().split('\n');
  file.close();
  if (lines.isEmpty() || !lines.front().startsWith("window\t")) {
    std::fprintf(stderr, "controls_window: %s is no list of controls\n", argv[1]);
    return 1;
  }

  BackgroundWindow window;
  const Entry windowEntry(lines.front());
  window.setWindowTitle(windowEntry.Text("title"));
  TakeLook(window, windowEntry);
  window.resize(window.DrawnSize());
  if (argc >= 4) window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 5) window.SetDrawnSize(window.DrawnSize() * std::atof(argv[4]));

  // In the list's order, so that each container is made before what it holds.
  std::vector<QWidget*> made;
  QWidget* focus = nullptr;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (!lines[i].startsWith("control\t")) continue;
    const Entry entry(lines[i]);
    const int parentIndex = entry.Number("parent");
    QWidget* parent = parentIndex >= 0 && parentIndex < static_cast<int>(made.size())
                          ? made[static_cast<std::size_t>(parentIndex)]
                          : &window;
    if (entry.Text("name") == QLatin1String("BackImage") && parent == &window) {
      made.push_back(&window);
      continue;
    }
    QWidget* control = MakeControl(entry, parent);
    control->setObjectName(entry.Text("name"));
    TakeLook(*control, entry);
    const QPoint offset = parent == &window ? QPoint() : parent->mapTo(&window, QPoint(0, 0));
    control->setGeometry(QRect(QPoint(entry.Number("x"), entry.Number("y")) - offset,
                               QSize(entry.Number("width"), entry.Number("height"))));
    control->setFocusPolicy(static_cast<Qt::FocusPolicy>(entry.Number("focusPolicy")));
    // The window's own background is the bare window's painting.
    if (entry.Flag("autoFillBackground")) control->setAutoFillBackground(true);
    if (!entry.Flag("enabled")) control->setEnabled(false);
    if (entry.Has("toolTip")) control->setToolTip(entry.Text("toolTip"));
    if (entry.Flag("focus")) focus = control;
    made.push_back(control);
  }
  if (focus != nullptr) focus->setFocus();
  window.show();
  return application.exec();
}
