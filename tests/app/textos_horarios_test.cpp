// "Cambio de textos en impresión de horarios": headings and day names read
// from the language file and written back on OK, the hour texts put in force
// on OK, the whole-hour rows without half hours, and nothing kept on Cancel.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/ArchivosIdioma.h"
#include "app/FormCambioIdioma.h"
#include "model/Carpetas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/core/IniFile.h"
#include "storage/Configuracion.h"
#include "tests/support/ProgramaPrueba.h"

namespace {

// Each test works on a language file of its own, put in force through the global IniIdioma, and on
// a model reset to its defaults. Names, hour texts and settings are globals too, so TearDown
// resets them for the tests that follow.
class TextosHorarios : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(zel::ReiniciarModelo(), 1);
    zel::ConfiguracionPorDefecto();
    Idioma("[Otros]\r\nSAtencion=Atenci\xF3n\r\n");
  }
  void TearDown() override {
    // The global is cleared before the file object it points to is freed. The texts are read again
    // only afterwards, when this test's language file can no longer supply them.
    zel::IniIdioma = nullptr;
    idioma_.reset();
    zel::ConfiguracionPorDefecto();
    zel::ReleerTextosIdioma();
    ASSERT_EQ(zel::ReiniciarModelo(), 1);
  }
  // Can be called again within a test to change the language. The file is written before the
  // IniFile is built on it, and IniIdioma must be set anew each time, because the assignment frees
  // the object it pointed to.
  void Idioma(const std::string& texto) {
    ruta_ = programa_.Ruta("Castellano.IDI");
    std::ofstream(ruta_, std::ios::binary) << texto;
    idioma_ = std::make_unique<zel::IniFile>(ruta_);
    zel::IniIdioma = idioma_.get();
  }
  // Returns the bytes on disk, not what idioma_ holds, so a comparison shows whether anything was
  // written.
  std::string Leer() const {
    std::ifstream archivo(ruta_, std::ios::binary);
    std::ostringstream texto;
    texto << archivo.rdbuf();
    return texto.str();
  }
  static QTableWidget* Tabla(TFormCambioIdioma& d, const char* nombre) {
    return d.findChild<QTableWidget*>(nombre);
  }
  static QString Texto(const char* cp1252) { return zel::cp1252::toUnicode(cp1252); }

  std::string ruta_;
  std::unique_ptr<zel::IniFile> idioma_;
  zel::prueba::ProgramaPrueba programa_;
};

// The settings may hold other headings: the language file (here without
// them) decides, with the Spanish words as defaults.
TEST_F(TextosHorarios, HeadingsAndDaysComeFromTheLanguageFileAndOkWritesThem) {
  // Capitals make the source visible: the dialog must show "Horario" and "Lunes", not these values
  // held in memory.
  zel::cp1252::copyToField(zel::NomHorario, sizeof zel::NomHorario, "HORARIO");
  zel::cp1252::copyToField(zel::NombresDias[0], sizeof zel::NombresDias[0], "LUNES");
  TFormCambioIdioma dialogo(nullptr);
  const struct {
    const char* caja;
    const char* texto;
  } encabezados[] = {
      {"EdHorario", "Horario"}, {"EdProf", "Profesor"}, {"EdGrup", "Grupo"}, {"EdAula", "Aula"}};
  for (const auto& e : encabezados)
    EXPECT_EQ(dialogo.findChild<QLineEdit*>(e.caja)->text(), e.texto) << e.caja;
  EXPECT_EQ(dialogo.findChild<QLabel*>("LLunes")->text(), "Lunes");
  EXPECT_EQ(dialogo.findChild<QLabel*>("LDomingo")->text(), "Domingo");

  dialogo.findChild<QLineEdit*>("EdHorario")->setText("HorarioSemanalDelCentro12");  // 25
  dialogo.findChild<QLineEdit*>("EdAula")->setText("Sala");
  // Changing the item signals at once, so the day's label follows before OK is pressed.
  Tabla(dialogo, "OvcTableDias")->item(0, 1)->setText("Lundi");
  EXPECT_EQ(dialogo.findChild<QLabel*>("LLunes")->text(), "Lundi") << "as soon as it is left";
  dialogo.BOKClick();

  // The heading is cut to 20 characters, so "tro12" is lost, both in memory and in the file.
  EXPECT_STREQ(zel::NomHorario, "HorarioSemanalDelCen");
  EXPECT_STREQ(zel::NomAula, "Sala");
  EXPECT_STREQ(zel::NombresDias[0], "Lundi");
  // A new reader on the same path, so the values come from the disk and not from the object the
  // dialog worked with.
  zel::IniFile archivo(ruta_);
  EXPECT_EQ(archivo.readString("Otros", "SHorario", ""), "HorarioSemanalDelCen");
  // Profesor and Domingo were not edited and were not in the file either: OK writes every heading
  // and day, defaults included.
  EXPECT_EQ(archivo.readString("Otros", "SProfe", ""), "Profesor");
  EXPECT_EQ(archivo.readString("Otros", "SAula", ""), "Sala");
  EXPECT_EQ(archivo.readString("Otros", "SLunes", ""), "Lundi");
  EXPECT_EQ(archivo.readString("Otros", "SDomingo", ""), "Domingo");

  // A second dialog shows the shortened heading, so what OK wrote is what the next opening reads.
  TFormCambioIdioma otraVez(nullptr);
  EXPECT_EQ(otraVez.findChild<QLineEdit*>("EdHorario")->text(), "HorarioSemanalDelCen");
  EXPECT_EQ(otraVez.findChild<QLabel*>("LLunes")->text(), "Lundi");
}

// The hours table's column titles are messages of the language in force.
TEST_F(TextosHorarios, TheHoursColumnTitlesFollowTheLanguage) {
  Idioma(
      "[Otros]\r\nSNum=No.\r\nSTexto=Text\r\nSHoraHHMM=Time (hh:mm)\r\n"
      "SDuracionMMM=Length (mmm)\r\n");
  TFormCambioIdioma dialogo(nullptr);
  QTableWidget* horas = Tabla(dialogo, "OvcTableHoras");
  const char* titulos[] = {"No.", "Text", "Time (hh:mm)", "Length (mmm)"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(horas->horizontalHeaderItem(c)->text(), titulos[c]) << c;
}

TEST_F(TextosHorarios, WithoutHalfHoursOnlyTheWholeHourRowsShow) {
  for (const int medias : {0, 1}) {
    SCOPED_TRACE(medias);
    // Set before the dialog is built, which decides then which rows to hide.
    zel::MediasHoras = medias;
    TFormCambioIdioma dialogo(nullptr);
    for (const char* nombre : {"OvcTableHoras", "OvcTableDiasHoras"}) {
      QTableWidget* tabla = Tabla(dialogo, nombre);
      // The half-hour rows are hidden, not removed: the odd ones, 1, 3, 5 and so on. The row count
      // stays the same, and a row number means the same hour in both modes.
      ASSERT_EQ(tabla->rowCount(), zel::FILAS_HORA);
      for (int r = 0; r < zel::FILAS_HORA; ++r)
        EXPECT_EQ(tabla->isRowHidden(r), medias == 0 && r % 2 == 1) << nombre << " row " << r;
    }
  }
}

// The hour rows keep at most 15, 5 and 3 characters, start and length
// without their blanks; OK puts them in force.
TEST_F(TextosHorarios, OkPutsTheHourTextsInForce) {
  TFormCambioIdioma dialogo(nullptr);
  QTableWidget* horas = Tabla(dialogo, "OvcTableHoras");
  EXPECT_EQ(horas->item(2, 0)->text(), Texto(zel::TablaHoras[2].Numero));
  EXPECT_FALSE(horas->item(2, 0)->flags() & Qt::ItemIsEditable);
  // The literal is split because the a after \xF1 is a hexadecimal digit and would be read as part
  // of the escape. Of the 19 characters the first 15 are kept, "Recreo de la ma".
  horas->item(2, 1)->setText(
      Texto("Recreo de la ma\xF1"
            "ana"));
  // The blanks go before the cut to five characters: cutting first would leave " 10:3" and lose
  // the last digit.
  horas->item(2, 2)->setText(" 10:30 ");
  horas->item(2, 3)->setText("1200");
  // Column 0 is not a day, so column 2 is day index 1, and the text lands in
  // EtiquetasHoraDia[1][2].
  Tabla(dialogo, "OvcTableDiasHoras")
      ->item(2, 2)
      ->setText(Texto("Tutor\xED"
                      "a"));
  EXPECT_STRNE(zel::TablaHoras[2].Etiqueta, "Recreo de la ma") << "copies until OK";
  dialogo.BOKClick();
  EXPECT_STREQ(zel::TablaHoras[2].Etiqueta, "Recreo de la ma");
  EXPECT_STREQ(zel::TablaHoras[2].Inicio, "10:30");
  EXPECT_STREQ(zel::TablaHoras[2].Duracion, "120");
  EXPECT_STREQ(zel::EtiquetasHoraDia[1][2],
               "Tutor\xED"
               "a");
  EXPECT_EQ(horas->item(2, 2)->text(), "10:30") << "the cell shows what is kept";
}

TEST_F(TextosHorarios, CancelKeepsNoEdit) {
  std::array<zel::FilaHora, zel::FILAS_HORA> horas{};
  // Byte copies of both tables, so the comparison after Cancel covers every row and field and not
  // just the edited cells.
  std::memcpy(horas.data(), zel::TablaHoras, sizeof zel::TablaHoras);
  std::array<char, sizeof zel::EtiquetasHoraDia> etiquetas{};
  std::memcpy(etiquetas.data(), zel::EtiquetasHoraDia, sizeof zel::EtiquetasHoraDia);
  const std::string antes = Leer();
  {
    TFormCambioIdioma dialogo(nullptr);
    Tabla(dialogo, "OvcTableHoras")->item(0, 1)->setText("Primera");
    Tabla(dialogo, "OvcTableHoras")->item(0, 2)->setText("07:45");
    Tabla(dialogo, "OvcTableDiasHoras")->item(0, 1)->setText("Guardia");
    Tabla(dialogo, "OvcTableDias")->item(0, 1)->setText("Lundi");
    dialogo.findChild<QLineEdit*>("EdProf")->setText("Docente");
    // The dialog is rejected and destroyed before the checks, so a late write from its destructor
    // would be noticed too.
    dialogo.reject();
  }
  EXPECT_EQ(std::memcmp(horas.data(), zel::TablaHoras, sizeof zel::TablaHoras), 0);
  EXPECT_EQ(std::memcmp(etiquetas.data(), zel::EtiquetasHoraDia, sizeof zel::EtiquetasHoraDia), 0);
  EXPECT_STREQ(zel::NombresDias[0], "Lunes");
  EXPECT_STREQ(zel::NomProfesor, "Profesor");
  EXPECT_EQ(Leer(), antes);
}

}  // namespace
