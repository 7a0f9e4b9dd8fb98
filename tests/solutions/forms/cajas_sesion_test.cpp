// The reassignment and free-text boxes the session edit dialog and the
// session panel share: one widget in both, under the names each form's
// handlers, tests and language section know.

#include <gtest/gtest.h>

#include <QLabel>
#include <functional>
#include <memory>
#include <string>

#include "solutions/forms/CajaLista.h"
#include "solutions/forms/CajasSesion.h"
#include "solutions/forms/FormEditarSesion.h"
#include "solutions/forms/FormInfoSesion.h"

namespace zel {
namespace {

// What sets one form apart from the other, so that a single test body can check both.
struct Formulario {
  const char* nombre;
  // A factory and not a ready widget: the table is filled during static initialisation, before a
  // QApplication exists, and Qt allows no widget until then.
  std::function<std::unique_ptr<QWidget>()> crear;
  // The line boxes' common name, to which a number counted from 1 is added.
  const char* prefijoRenglon;
  // The labels beside the boxes: reassignment first, then owners.
  std::array<const char*, 6> etiquetas;
};

// Empty label names are expectations too: the edit dialog must have its six labels, all without an
// object name.
const Formulario kFormularios[] = {
    {"FormEditarSesion1",
     [] { return std::make_unique<TFormEditarSesion1>(nullptr); },
     "wwDBLookupComboDlgTexto",
     {"", "", "", "", "", ""}},
    {"FormInfoSesion",
     [] { return std::make_unique<TFormInfoSesion>(nullptr); },
     "DBLookupComboDlgTexto",
     {"LProfLib", "LGrupLib", "LAulaLib", "LProfTexto", "LGrupTexto", "LAulaTexto"}},
};

// The labels of a box set other than its heading, in order.
std::vector<std::string> Etiquetas(const QWidget& cajas, const char* titulo) {
  std::vector<std::string> nombres;
  // Only direct children are taken, so a label nested deeper inside a box would not be counted.
  // Unnamed labels go in as empty strings, which makes the comparison check their number as well.
  for (const QLabel* l : cajas.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l->objectName() != titulo) nombres.push_back(l->objectName().toStdString());
  return nombres;
}

TEST(CajasSesionTest, BothFormsHoldTheSameBoxesUnderTheirOwnNames) {
  for (const Formulario& f : kFormularios) {
    SCOPED_TRACE(f.nombre);
    const std::unique_ptr<QWidget> form = f.crear();
    const auto reasignar = form->findChildren<CajasReasignacion*>();
    const auto texto = form->findChildren<CajasTextoLibre*>();
    // Exactly one of each, checked with ASSERT because the first element is dereferenced just
    // below.
    ASSERT_EQ(reasignar.size(), 1);
    ASSERT_EQ(texto.size(), 1);
    const CajasReasignacion& r = *reasignar[0];
    const CajasTextoLibre& t = *texto[0];
    // Pointers are compared, not names: the lookup from the form must end at the very widget the
    // shared class holds in its member.
    EXPECT_EQ(form->findChild<CajaLista*>("wwDBLookupComboDlgProfesLib"), r.Profes);
    EXPECT_EQ(form->findChild<CajaLista*>("wwDBLookupComboDlgGruposLib"), r.Grupos);
    EXPECT_EQ(form->findChild<CajaLista*>("wwDBLookupComboDlgAulasLib"), r.Aulas);
    EXPECT_EQ(form->findChild<CajaLista*>("wwDBLookupComboDlgProfesTexto"), t.Profes);
    EXPECT_EQ(form->findChild<CajaLista*>("wwDBLookupComboDlgGruposTexto"), t.Grupos);
    EXPECT_EQ(form->findChild<CajaLista*>("wwDBLookupComboDlgAulasTexto"), t.Aulas);
    for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) {
      // For k = 0 the edit dialog gives "wwDBLookupComboDlgTexto1".
      const std::string nombre = f.prefijoRenglon + std::to_string(k + 1);
      EXPECT_EQ(form->findChild<CajaLista*>(QString::fromStdString(nombre)), t.Renglon[k])
          << nombre;
    }
    // Etiquetas leaves the heading out, so a missing heading would go unnoticed in the lists
    // compared below.
    ASSERT_NE(r.findChild<QLabel*>("LReasignar"), nullptr);
    ASSERT_NE(t.findChild<QLabel*>("LPonerEn"), nullptr);
    EXPECT_EQ(Etiquetas(r, "LReasignar"),
              (std::vector<std::string>{f.etiquetas[0], f.etiquetas[1], f.etiquetas[2]}));
    EXPECT_EQ(Etiquetas(t, "LPonerEn"),
              (std::vector<std::string>{f.etiquetas[3], f.etiquetas[4], f.etiquetas[5]}));
  }
}

TEST(CajasSesionTest, TheBoxesReadBackWhatTheyHold) {
  // Null is passed for every pointer: texts go in through FijarTexto and come out through Textos
  // without a table or a form behind them.
  CajasReasignacion r(nullptr, nullptr, nullptr, ListaAulas::Nombres, {"", "", ""}, nullptr);
  r.Profes->FijarTexto("P1");
  r.Grupos->FijarTexto("1A");
  r.Aulas->FijarTexto("GIM");
  const TextosReasignacion leidos = r.Textos();
  EXPECT_EQ(leidos.prof, "P1");
  EXPECT_EQ(leidos.grupo, "1A");
  EXPECT_EQ(leidos.aula, "GIM");

  CajasTextoLibre t(nullptr, nullptr, nullptr, nullptr, "Renglon", {"", "", ""}, nullptr);
  // Each line gets a different text, so two lines read back in the wrong order would show.
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) t.Renglon[k]->FijarTexto("r" + std::to_string(k));
  t.Profes->FijarTexto("P2");
  t.Aulas->FijarTexto("A\xD1O");  // Windows-1252 text stays as it was given
  const RenglonesTexto renglones = t.Renglones();
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k) EXPECT_EQ(renglones[k], "r" + std::to_string(k));
  const DueniosTexto duenios = t.Duenios();
  EXPECT_EQ(duenios.prof, "P2");
  // Grupos was not filled, and an untouched box must read back as empty text.
  EXPECT_EQ(duenios.grupo, "");
  EXPECT_EQ(duenios.aula, "A\xD1O");
}

}  // namespace
}  // namespace zel
