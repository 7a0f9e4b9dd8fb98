#pragma once
// Independent readers of the report savers' office files for the tests:
// the archive is opened by the `unzip` program and its XML parts are read
// with QXmlStreamReader, so no code of the writers is involved.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace zel::prueba {

// One part of a zip archive; empty when it is missing.
inline QByteArray ZipEntry(const QString& archive, const QString& entry) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
  if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) return {};
  return unzip.readAllStandardOutput();
}

// The names of the parts of a zip archive.
inline QStringList ZipEntries(const QString& archive) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
  if (!unzip.waitForFinished(30000)) return {};
  return QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

struct XlsxSheet {
  QString name;
  std::map<QString, QString> cells;  // "B3" -> its text (a number as written)
  std::set<QString> numbers;         // references of the cells holding numbers
  QStringList merged;                // "B3:B4"
  QString text(const QString& ref) const {
    auto found = cells.find(ref);
    return found == cells.end() ? QString() : found->second;
  }
};

struct Xlsx {
  bool wellFormed = true;
  std::vector<XlsxSheet> sheets;
};

inline Xlsx ReadXlsx(const QString& path) {
  Xlsx book;
  auto parse = [&](const QByteArray& xml, const std::function<void(QXmlStreamReader&)>& each) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
      if (reader.readNext() == QXmlStreamReader::StartElement) each(reader);
    if (reader.hasError() || xml.isEmpty()) book.wellFormed = false;
  };
  QStringList shared;
  const QByteArray strings = ZipEntry(path, QStringLiteral("xl/sharedStrings.xml"));
  if (!strings.isEmpty())
    parse(strings, [&](QXmlStreamReader& r) {
      if (r.name() == u"si") shared << QString();
      if (r.name() == u"t" && !shared.isEmpty()) shared.back() += r.readElementText();
    });
  QStringList names;
  parse(ZipEntry(path, QStringLiteral("xl/workbook.xml")), [&](QXmlStreamReader& r) {
    if (r.name() == u"sheet") names << r.attributes().value(QLatin1String("name")).toString();
  });
  for (int i = 0; i < names.size(); ++i) {
    XlsxSheet sheet;
    sheet.name = names[i];
    QString ref, type;
    parse(ZipEntry(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1)),
          [&](QXmlStreamReader& r) {
            if (r.name() == u"c") {
              ref = r.attributes().value(QLatin1String("r")).toString();
              type = r.attributes().value(QLatin1String("t")).toString();
            } else if (r.name() == u"v") {
              const QString v = r.readElementText();
              if (type == u"s") {
                sheet.cells[ref] = shared.value(v.toInt());
              } else {
                sheet.cells[ref] = v;
                if (type.isEmpty() || type == u"n") sheet.numbers.insert(ref);
              }
            } else if (r.name() == u"mergeCell") {
              sheet.merged << r.attributes().value(QLatin1String("ref")).toString();
            }
          });
    book.sheets.push_back(std::move(sheet));
  }
  return book;
}

// The text of an OpenDocument text file, as read from its content.xml.
struct Odt {
  bool wellFormed = false;
  QStringList paragraphs;  // every text:p and text:h, in order
  int tables = 0;          // table:table elements
  int pageBreaks = 0;      // paragraphs and tables whose style breaks the page before them
  QStringList rowSpans;    // table:number-rows-spanned values above 1
};

// The text of the paragraph the reader stands on, a line break as "\n",
// leaving the reader on its end.
inline QString ParagraphText(QXmlStreamReader& r) {
  QString text;
  for (int depth = 1; depth > 0 && !r.atEnd();) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartElement:
        ++depth;
        if (r.qualifiedName() == u"text:line-break") text += u'\n';
        if (r.qualifiedName() == u"text:s") text += u' ';
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        break;
      case QXmlStreamReader::Characters:
        // Layout between elements (an indented line after a line break).
        if (!r.isWhitespace()) text += r.text();
        break;
      default:
        break;
    }
  }
  return text;
}

inline Odt ReadOdt(const QString& path) {
  Odt odt;
  const QByteArray xml = ZipEntry(path, QStringLiteral("content.xml"));
  std::set<QString> breaking;
  QXmlStreamReader r(xml);
  QString style;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = r.qualifiedName();
    const auto a = r.attributes();
    if (name == u"style:style") style = a.value(QLatin1String("style:name")).toString();
    if ((name == u"style:paragraph-properties" || name == u"style:table-properties") &&
        a.value(QLatin1String("fo:break-before")) == u"page")
      breaking.insert(style);
    if (name == u"table:table") {
      ++odt.tables;
      if (breaking.count(a.value(QLatin1String("table:style-name")).toString())) ++odt.pageBreaks;
    }
    if (name == u"table:table-cell" &&
        a.value(QLatin1String("table:number-rows-spanned")).toInt() > 1)
      odt.rowSpans << a.value(QLatin1String("table:number-rows-spanned")).toString();
    if (name == u"text:p" || name == u"text:h") {
      if (breaking.count(a.value(QLatin1String("text:style-name")).toString())) ++odt.pageBreaks;
      odt.paragraphs << ParagraphText(r);
    }
  }
  odt.wellFormed = !xml.isEmpty() && !r.hasError();
  return odt;
}

}  // namespace zel::prueba
