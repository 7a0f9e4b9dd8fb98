#pragma once
// The swap dialog "Intercambiar": the tab "Días y horas" exchanges the
// sessions of two hours, two days or two hours of every day, for the
// teachers, groups and rooms matching three patterns; the tab "Profesores"
// exchanges the teachers of two assignment lines. The command
// (EdicionQt::Intercambiar) reads its values after it closes.

#include <QDialog>
#include <memory>

#include "solutions/Intercambiar.h"

class QSpinBox;
class QPushButton;
class QTabWidget;

namespace zel {

namespace dbf {
class Cursor;
}
class CajaLista;
class DataSource;
class TDataMod;
struct HorarioEntidad;

// Modal results of the dialog.
constexpr int INTERCAMBIAR_HORAS = 1;
constexpr int INTERCAMBIAR_PROFES = 6;
constexpr int INTERCAMBIAR_CANCELAR = 2;

class TFormIntercambiar : public QDialog {
  Q_OBJECT
 public:
  // `entidades` and `entidad`: the view's entity array and the current
  // cell's entity, whose abbreviation presets the pattern of its kind.
  TFormIntercambiar(TDataMod* datos, const HorarioEntidad* entidades, int entidad,
                    QWidget* parent = nullptr);
  ~TFormIntercambiar() override;

  void FormActivate();
  void TitulosListas();

  DatosIntercambioHoras Horas() const;
  DatosIntercambioProfes Lineas() const;

  QTabWidget* PageControl = nullptr;
  QWidget *TabDiasHoras = nullptr, *TabTextoLibre = nullptr;
  QSpinBox *EdDia1 = nullptr, *EdHora1 = nullptr, *EdDia2 = nullptr, *EdHora2 = nullptr;
  CajaLista *wwDBLookupComboDlgProfes = nullptr, *wwDBLookupComboDlgGrupos = nullptr,
            *wwDBLookupComboDlgAulas = nullptr;
  CajaLista *wwDBLookupComboDlgNomAsg1 = nullptr, *wwDBLookupComboDlgGrupos1 = nullptr,
            *wwDBLookupComboDlgProfes1 = nullptr;
  CajaLista *wwDBLookupComboDlgNomAsg2 = nullptr, *wwDBLookupComboDlgGrupos2 = nullptr,
            *wwDBLookupComboDlgProfes2 = nullptr;
  QPushButton *BOKdh = nullptr, *BCancelardh = nullptr, *BOKProfes = nullptr,
              *BCancelarProfes = nullptr;

  void reject() override { done(INTERCAMBIAR_CANCELAR); }

 private:
  QWidget* CrearPestanaHoras();
  QWidget* CrearPestanaProfes();
  CajaLista* Caja(DataSource* lista, const char* nombre, QWidget* padre);

  TDataMod* datos_;
  const HorarioEntidad* entidades_;
  int entidad_;
  std::unique_ptr<dbf::Cursor> sinTabla_;
  std::unique_ptr<DataSource> sinFuente_;
  std::unique_ptr<DataSource> nomAsg_, profes_, grupos_, aulas_;
};

}  // namespace zel
