/*
 * Asks the user for the characteristics of a session and leaves them in the edit texts for a
 * search. The constructor opens four list tables, puts a lookup box over a source on each, and
 * adds a line for the session text and a type box. PreguntarBusquedaSesion runs the dialog
 * modally; on OK, Campos() gathers the box texts in Windows-1252 and CopiarCamposBusqueda stores
 * them. The search itself is left to the caller, so a true result means that the criteria are
 * ready, not that a session was found.
 */
#include "solutions/forms/FormBuscarSesion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Traduccion.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/TraducirForm.h"
#include "solutions/forms/CajaLista.h"
#include "storage/ModuloDatos.h"

namespace zel {

namespace {

QLabel* Etiqueta(const char* nombre, const std::string& texto, QWidget* padre) {
  auto* l = new QLabel(cp1252::toUnicode(texto), padre);
  l->setObjectName(nombre);
  return l;
}

// The table is opened before the source is put over it. A failed opening is ignored, so the dialog
// is still built.
std::unique_ptr<DataSource> Fuente(TablaDatos& tabla) {
  (void)tabla.Abrir();
  return std::make_unique<DataSource>(tabla);
}

CajaLista* Caja(DataSource& lista, std::vector<GridColumn> columnas, const char* nombre,
                const std::string& titulo, QWidget* padre) {
  auto* caja = new CajaLista(lista, std::move(columnas), "ABREV", padre);
  caja->setObjectName(nombre);
  caja->FijarTitulo(titulo);
  return caja;
}

}  // namespace

TFormBuscarSesion::TFormBuscarSesion(TDataMod& datos, QWidget* parent)
    : QDialog(parent),
      nomAsg_(Fuente(datos.TablaNomAsgList)),
      profes_(Fuente(datos.TablaProfList)),
      grupos_(Fuente(datos.TablaGrupList)),
      aulas_(Fuente(datos.TablaAulaList)) {
  setObjectName("FormBuscarSesion");
  setWindowTitle("Buscar sesion");
  const GridColumn abrev{"ABREV", "Abrev", 10};
  wwDBLookupComboDlgNomAsg =
      Caja(*nomAsg_, {abrev, {"NOMBRE", "Nombre", 30}}, "wwDBLookupComboDlgNomAsg",
           Traducir("SListaNomAsig", "Lista de nombres de asignaturas"), this);
  wwDBLookupComboDlgProfes =
      Caja(*profes_, {abrev, {"NOMBRE", "Nombre", 30}}, "wwDBLookupComboDlgProfes",
           Traducir("SListaProf", "Lista de profesores"), this);
  wwDBLookupComboDlgGrupos =
      Caja(*grupos_, {abrev, {"NIVEL", "Nivel", 5}, {"CURSO", "Curso", 3}, {"GRUPO", "Grupo", 2}},
           "wwDBLookupComboDlgGrupos", Traducir("SListaGrup", "Lista de grupos"), this);
  wwDBLookupComboDlgAulas =
      Caja(*aulas_, {abrev, {"NOMBRE", "Nombre", 30}}, "wwDBLookupComboDlgAulas",
           Traducir("SListaAulas", "Lista de aulas"), this);
  EdSesion = new QLineEdit(this);
  EdSesion->setObjectName("EdSesion");
  EdSesion->setMaxLength(4);
  wwDBComboBoxTipo = new QComboBox(this);
  wwDBComboBoxTipo->setObjectName("wwDBComboBoxTipo");
  // The blank entry comes first and is therefore the initial choice, since a Qt combo selects the
  // first item it is given.
  wwDBComboBoxTipo->addItems({QString(), QStringLiteral("G"), QStringLiteral("B")});

  auto* campos = new QGridLayout;
  const std::pair<const char*, std::string> etiquetas[] = {
      {"Label1", "Asig:"}, {"Label2", "Prof:"},      {"Label3", "Grupo:"},
      {"Label4", "Aula:"}, {"Label5", "Sesi\xF3n:"}, {"Label6", "Tipo:"}};
  // The boxes follow the order of etiquetas, because the loop pairs them by index: k = 4 puts the
  // session label and EdSesion in row 4. A new field needs an entry in both arrays and a higher
  // loop bound.
  QWidget* cajas[] = {wwDBLookupComboDlgNomAsg,
                      wwDBLookupComboDlgProfes,
                      wwDBLookupComboDlgGrupos,
                      wwDBLookupComboDlgAulas,
                      EdSesion,
                      wwDBComboBoxTipo};
  for (int k = 0; k < 6; ++k) {
    campos->addWidget(Etiqueta(etiquetas[k].first, etiquetas[k].second, this), k, 0);
    campos->addWidget(cajas[k], k, 1);
  }
  BOK = new QPushButton(QStringLiteral("&Aceptar"), this);
  BOK->setObjectName("BOK");
  BOK->setDefault(true);
  BCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  BCancelar->setObjectName("BCancelar");
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(BOK);
  pie->addWidget(BCancelar);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(
      Etiqueta("Label7", "Buscar una sesi\xF3n con las siguientes caracter\xEDsticas:", this));
  todo->addLayout(campos);
  todo->addLayout(pie);
}

// Defined here because the header only forward-declares DataSource, and destroying the unique_ptr
// members needs the complete type.
TFormBuscarSesion::~TFormBuscarSesion() = default;

// Reads the four lookups through TextoDeLista and the session text as typed. The value of
// wwDBComboBoxTipo is not copied, so the type a user picks does not reach the result.
CamposBusqueda TFormBuscarSesion::Campos() const {
  CamposBusqueda c;
  // A typed abbreviation counts as the list's choice of the same row.
  c.asig = wwDBLookupComboDlgNomAsg->TextoDeLista();
  c.prof = wwDBLookupComboDlgProfes->TextoDeLista();
  c.grupo = wwDBLookupComboDlgGrupos->TextoDeLista();
  c.aula = wwDBLookupComboDlgAulas->TextoDeLista();
  c.sesion = cp1252::fromUnicode(EdSesion->text());
  return c;
}

bool PreguntarBusquedaSesion(TDataMod& datos, QWidget* padre) {
  TFormBuscarSesion dialogo(datos, padre);
  TraducirForm(&dialogo);
  if (dialogo.exec() != QDialog::Accepted) return false;
  CopiarCamposBusqueda(dialogo.Campos());
  return true;
}

}  // namespace zel
