/*
 * Drives the preview dialog through its named child widgets and checks what it shows and what it
 * writes. The dialogs are built over the same three-page listing, and clicks and triggered actions
 * then act on the current page, the zoom, the rendered pixmap and the save prompt. The language
 * tests put a translator or a language file into shared hooks, build a dialog and hand the
 * previous value back. That order matters, since a dialog takes its texts while it is being built.
 */
#include "platform/report/forms/Preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <string>

#include "platform/core/TextosFallo.h"
#include "platform/widgets/TraducirForm.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/ScriptedScreen.h"

using namespace zel::report;
using zel::report::testing::A5Listing;

namespace {

// Seventy rows at 32 to a page give pages of 32, 32 and 6, hence the "de 3" and "_3" expected
// below. The document is returned by value, so the listing can end here.
Document threePages() {
  A5Listing listing(70);
  return *layoutReport(listing.report);
}

// A failed lookup reports the object name, so a bare call already tests that the button exists.
QToolButton* button(PreviewDialog& dialog, const char* name) {
  auto* b = dialog.findChild<QToolButton*>(QLatin1String(name));
  EXPECT_NE(b, nullptr) << name;
  return b;
}

// The page as rendered now, as a QImage because images compare by content with ==.
QImage shown(PreviewDialog& dialog) {
  return dialog.findChild<QLabel*>(QStringLiteral("PageView"))->pixmap().toImage();
}

}  // namespace

TEST(ReportPreview, NextAndPriorChangeThePageShown) {
  PreviewDialog dialog(threePages());
  dialog.show();
  auto* label = dialog.findChild<QLabel*>(QStringLiteral("PageLabel"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 3"));
  const QImage first = shown(dialog);
  EXPECT_FALSE(button(dialog, "PriorPage")->isEnabled());

  QTest::mouseClick(button(dialog, "NextPage"), Qt::LeftButton);
  // currentPage() counts from 0 while the label counts from 1.
  EXPECT_EQ(dialog.currentPage(), 1);
  EXPECT_EQ(label->text(), QStringLiteral("Página 2 de 3"));
  EXPECT_NE(shown(dialog), first);

  QTest::mouseClick(button(dialog, "PriorPage"), Qt::LeftButton);
  EXPECT_EQ(dialog.currentPage(), 0);
  // Going back must draw page 1 exactly as it was at the start.
  EXPECT_EQ(shown(dialog), first);

  QTest::mouseClick(button(dialog, "LastPage"), Qt::LeftButton);
  EXPECT_EQ(dialog.currentPage(), 2);
  EXPECT_FALSE(button(dialog, "NextPage")->isEnabled());
  QTest::mouseClick(button(dialog, "FirstPage"), Qt::LeftButton);
  EXPECT_EQ(dialog.currentPage(), 0);
}

TEST(ReportPreview, ZoomScalesThePage) {
  PreviewDialog dialog(threePages());
  // The width at opening is the 100 % measure that Zoom100 has to restore.
  const int width = shown(dialog).width();
  QTest::mouseClick(button(dialog, "ZoomIn"), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(dialog.zoom(), 1.25);
  // Pixmaps have whole pixels: a width of 559 would scale to 698.75, so one pixel of slack is
  // allowed.
  EXPECT_NEAR(shown(dialog).width(), width * 1.25, 1);
  QTest::mouseClick(button(dialog, "Zoom100"), Qt::LeftButton);
  EXPECT_EQ(shown(dialog).width(), width);
  for (const char* name : {"ZoomOut", "ZoomWidth", "Print", "Save", "Close"}) button(dialog, name);
}

TEST(ReportPreview, SaveActionsWriteTheChosenFormat) {
  QTemporaryDir dir;
  PreviewDialog dialog(threePages());
  std::vector<SaveFormat> asked;
  // Replaces the file prompt: it notes the format and answers a path without extension, so the
  // names checked below show that saving adds one. The empty path given for Csv means the user
  // cancelled.
  dialog.chooseFile = [&](SaveFormat format) {
    asked.push_back(format);
    return format == SaveFormat::Csv ? QString() : dir.filePath(QStringLiteral("vista"));
  };
  zel::ScriptedScreen screen;
  for (const char* name : {"SavePdf", "SavePng", "SaveJpeg", "SaveBmp", "SaveCsv", "SaveHtml",
                           "SaveXlsx", "SaveOdt", "SaveTxt", "SaveXhtml", "SaveSvg"}) {
    auto* action = dialog.findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  // One prompt per action, the cancelled one included.
  EXPECT_EQ(asked.size(), 11u);
  // Image formats write a file per page: the first keeps the plain name and the third ends in
  // "_3".
  for (const char* file :
       {"vista.pdf", "vista.png", "vista_3.png", "vista.jpg", "vista.bmp", "vista.html",
        "vista.xlsx", "vista.odt", "vista.txt", "vista.xhtml", "vista.svg", "vista_3.svg"})
    EXPECT_TRUE(QFile::exists(dir.filePath(QLatin1String(file)))) << file;
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("vista.csv"))));  // cancelled
  EXPECT_TRUE(screen.messages().empty());
}

TEST(ReportPreview, SaveMenuNamesEachFormatInTheProgramsLanguage) {
  PreviewDialog dialog(threePages());
  auto* xlsx = dialog.findChild<QAction*>(QStringLiteral("SaveXlsx"));
  ASSERT_NE(xlsx, nullptr);
  EXPECT_EQ(xlsx->text(), QStringLiteral("Hoja de c\u00E1lculo (Excel)"));
  // Returning the Spanish text for other keys leaves them unchanged, so the SVG entry alone
  // differs.
  const zel::TraductorFallos previous =
      zel::CosturaTraductorFallos().set([](const char* key, const char* spanish) -> std::string {
        return std::string(key) == "SFormatoSvg" ? "Vector image (SVG)" : spanish;
      });
  PreviewDialog translated(threePages());
  zel::CosturaTraductorFallos().set(previous);
  EXPECT_EQ(translated.findChild<QAction*>(QStringLiteral("SaveSvg"))->text(),
            QStringLiteral("Vector image (SVG)"));
}

// LanguageFile() takes no arguments, so the test hands it the path through this variable.
std::string languageFile;
std::string LanguageFile() { return languageFile; }

// The toolbar, the page line and the caption of an untitled report follow the
// program's language; a report's own title is kept, and the save menu keeps
// the format names of the messages.
TEST(ReportPreview, ToolbarAndPageLineFollowTheProgramsLanguage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  languageFile = folder.filePath("Ingles.IDI").toStdString();
  // Binary mode keeps the CRLF line ends as written. Save has no key, to show that its design text
  // stays; SaveSvg has one, to show that format names ignore this section.
  std::ofstream(languageFile, std::ios::binary)
      << "[Preview]\r\nPreview=Preview\r\nPrint=Print\r\nPrintHint=Print the report\r\n"
         "ZoomWidth=Width\r\nClose=Close\r\nSaveSvg=not from here\r\n";
  // No fatal check stands between setting the hooks and restoring them, so a failed expectation
  // cannot leave them set for later tests.
  const auto previousFile = zel::CosturaRutaArchivoIdioma().set(LanguageFile);
  const zel::TraductorFallos previous =
      zel::CosturaTraductorFallos().set([](const char* key, const char* spanish) -> std::string {
        return std::string(key) == "SPaginaDeN" ? "Page %d of %d" : spanish;
      });
  PreviewDialog titled(threePages());
  // Without a title the caption has to come from the Preview key.
  Document untitled = threePages();
  untitled.title.clear();
  PreviewDialog plain(untitled);
  zel::CosturaTraductorFallos().set(previous);
  zel::CosturaRutaArchivoIdioma().set(previousFile);

  EXPECT_EQ(button(titled, "Print")->text(), QStringLiteral("Print"));
  EXPECT_EQ(button(titled, "Print")->toolTip(), QStringLiteral("Print the report"));
  EXPECT_EQ(button(titled, "ZoomWidth")->text(), QStringLiteral("Width"));
  EXPECT_EQ(button(titled, "Close")->text(), QStringLiteral("Close"));
  EXPECT_EQ(button(titled, "Save")->text(), QStringLiteral("Guardar")) << "no key: as designed";
  EXPECT_EQ(titled.findChild<QLabel*>(QStringLiteral("PageLabel"))->text(),
            QStringLiteral("Page 1 of 3"));
  EXPECT_EQ(titled.windowTitle(), QStringLiteral("Prueba"));
  EXPECT_EQ(plain.windowTitle(), QStringLiteral("Preview"));
  EXPECT_EQ(titled.findChild<QAction*>(QStringLiteral("SaveSvg"))->text(),
            QStringLiteral("Imagen vectorial (SVG)"));
}
