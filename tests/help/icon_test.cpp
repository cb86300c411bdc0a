#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The tool bar's images and the program's icon, as the program's resources
// hold them.
class IconTest : public QObject {
  Q_OBJECT

 private slots:
  void everyToolBarImageIsThereAndDraws_data();
  void everyToolBarImageIsThereAndDraws();
};

void IconTest::everyToolBarImageIsThereAndDraws_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("side");  // of the view box
  // By image index of the tool bar, then the program's icon.
  for (const char* name :
       {"new", "open", "save", "print", "preview", "letters", "check", "weights", "categories",
        "toggle_mode", "password", "description", "student", "grade"}) {
    QTest::newRow(name) << QString::fromLatin1(name) << 24;
  }
  QTest::newRow("quillmark") << QStringLiteral("quillmark") << 48;
}

void IconTest::everyToolBarImageIsThereAndDraws() {
  QFETCH(QString, name);
  QFETCH(int, side);
  QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
  QVERIFY(renderer.isValid());
  QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, side, side));
  // Drawn at tool bar size, the image covers a fair part of its square and
  // stays inside it.
  QImage image(24, 24, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  int covered = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  }
  QVERIFY2(covered > 24 * 24 / 5, qPrintable(QString::number(covered)));
}

QTEST_MAIN(IconTest)
#include "icon_test.moc"
