#pragma once
// What the engine needs of the screen while it runs: the labels and buttons
// of the generation dialog, its session clock, sounds and the processing of
// pending user events (the only place where Stop and Skip can act). The
// engine is headless: the dialog implements this interface and installs
// itself; without one, a silent host that only records is used.

#include <map>
#include <string>
#include <vector>

namespace zel {

// Labels of the generation dialog the engine writes.
enum class EtiquetaGenerar {
  Pot,
  Pond,
  Alter,
  Contig,
  Prefer,
  Prohib,  // ladder state
  MemDisp,
  TotSes,
  ActSes,
  SinColSes,
  CombEncontradas,
  TextoGen  // the banner
};

enum class BotonGenerar { Generar, Salir, Parar, SigSes };

class AnfitrionGenerar {
 public:
  virtual ~AnfitrionGenerar() = default;
  // Sets and repaints a label (texts are Windows-1252 bytes).
  virtual void ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) = 0;
  virtual void mostrarBoton(BotonGenerar boton, bool visible) = 0;
  virtual void iniciarRelojSesion() = 0;
  virtual void pararRelojSesion() = 0;
  // Elapsed time of the total clock, in days.
  virtual double tiempoTotal() = 0;
  // Plays a sound file by name and returns when it has ended.
  virtual void reproducirSonido(const std::string& archivo) = 0;
  // Lets the framework run pending events (buttons, timer).
  virtual void procesarEventos() = 0;
  // Repaints the dialog's mini grid when it is visible.
  virtual void refrescarCuadritos() = 0;
};

// Records everything; processes nothing. Tests read what the engine showed,
// and may set `alProcesar` to act like a button pressed during a search.
class AnfitrionSilencioso : public AnfitrionGenerar {
 public:
  void ponerEtiqueta(EtiquetaGenerar etiqueta, const std::string& texto) override;
  void mostrarBoton(BotonGenerar boton, bool visible) override;
  void iniciarRelojSesion() override { ++relojesIniciados; }
  void pararRelojSesion() override { ++relojesParados; }
  double tiempoTotal() override { return tiempo; }
  void reproducirSonido(const std::string& archivo) override { sonidos.push_back(archivo); }
  void procesarEventos() override;
  void refrescarCuadritos() override { ++refrescos; }

  std::map<EtiquetaGenerar, std::string> etiquetas;
  std::map<BotonGenerar, bool> botones;
  std::vector<std::string> sonidos;
  int relojesIniciados = 0;
  int relojesParados = 0;
  int eventosProcesados = 0;
  int refrescos = 0;
  double tiempo = 0.0;
  void (*alProcesar)() = nullptr;
};

// The host in use: the installed one, else a process-wide silent host.
AnfitrionGenerar& Anfitrion();
// Installs a host (not owned); null goes back to the silent one.
void FijarAnfitrion(AnfitrionGenerar* anfitrion);

// Lets pending events run, at most once every INTERVALO_EVENTOS_MS
// milliseconds however often it is called (the fit check calls it for every
// candidate cell). `forzar` ignores the interval.
constexpr int INTERVALO_EVENTOS_MS = 20;
void ProcesarEventosPendientes(bool forzar = false);

// Shows MemoriaNodos x 100 in the memory label and lets pending events run
// (throttled as above). Called by the fit check and when the dialog opens.
void MostrarMemoria();

}  // namespace zel
