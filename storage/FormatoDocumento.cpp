#include "storage/FormatoDocumento.h"

#include <cstring>

#include "storage/BytesLE.h"

namespace zel::formato {

using namespace zel::bytes;

namespace {

constexpr Disposicion kDisposiciones[] = {
    {'H', 72, 432, 156, 136, 0, false, true},
    {'I', 72, 432, 156, 136, 0, false, false},
    {'J', 72, 432, 156, 136, 0, false, false},
    {'K', 76, 440, 168, 136, 0, true, false},
    {'L', 76, 440, 168, 136, 500, true, false},
    {'M', 76, 440, 188, 136, 500, true, false},
    {'N', 76, 440, 188, 136, 500, true, false},
    {'O', TAM_NOM_ASIG, TAM_ENTIDAD, TAM_LINEA, TAM_ASIG_PROF, TAM_ASIG_DEPART, true, false},
};

void LimpiaLinea(LineaAsig& r) {
  std::memset(&r, 0, sizeof r);
  r.IdActiv = SIN_VALOR;
  std::memset(r.Cuadricula, '.', sizeof r.Cuadricula);
}

}  // namespace

const Disposicion* DisposicionDe(char letra) {
  for (const Disposicion& d : kDisposiciones)
    if (d.letra == letra) return &d;
  return nullptr;
}

// ------------------------------------------------------------------ writing

void CodificaNomAsig(const NomAsig& r, uint8_t* p) {
  std::memset(p, 0, TAM_NOM_ASIG);
  Pon32(p + 0, r.ID);
  PonCampo(p + 4, r.NOMBRE);
  PonCampo(p + 85, r.ABREV);
  PonCampo(p + 96, r.ABREV8);
  Pon8(p + 107, r.POND);
  Pon32(p + 108, r.COLORFONDO);
  Pon32(p + 112, r.ESTILOFOND);
  Pon32(p + 116, r.COLORFUENT);
  Pon32(p + 120, r.ACTIV);
}

void CodificaEntidad(const HorarioEntidad& r, uint8_t* p) {
  std::memset(p, 0, TAM_ENTIDAD);
  Pon32(p + 0, r.ID);
  Pon32(p + 4, r.N);
  PonCampo(p + 8, r.NOMBRE);
  PonCampo(p + 89, r.ABREV);
  Pon32(p + 100, r.MAXHDIA);
  Pon32(p + 104, r.MINHDIA);
  PonCampo(p + 108, r.DESCRIP);
  PonCampo(p + 189, r.CodigoPref);
  PonCampo(p + 230, r.Cuadricula);
  Pon32(p + 516, r.Reservado1);
  Pon32(p + 520, r.Reservado2);
}

void CodificaLinea(const LineaAsig& r, uint8_t* p) {
  std::memset(p, 0, TAM_LINEA);
  Pon32(p + 0, r.ID);
  PonCampo(p + 4, r.ASIG);
  PonCampo(p + 15, r.GRUP);
  PonCampo(p + 26, r.PROF);
  PonCampo(p + 37, r.AULA0);
  PonCampo(p + 48, r.AULA1);
  PonCampo(p + 59, r.AULA2);
  PonCampo(p + 70, r.AULA3);
  PonCampo(p + 81, r.AULA4);
  PonCampo(p + 92, r.ACTIV);
  Pon32(p + 104, r.IdAsig);
  Pon32(p + 108, r.IdGrupo);
  Pon32(p + 112, r.IdProf);
  Pon32(p + 116, r.IdAula);
  Pon32(p + 120, r.IdActiv);
  Pon8(p + 124, static_cast<uint8_t>(r.EDIFICIO));
  PonCampo(p + 125, r.NHORAS);
  PonCampo(p + 129, r.SESI);
  Pon16(p + 158, r.NALUM);
  Pon8(p + 160, static_cast<uint8_t>(r.TIPO));
  Pon16(p + 162, r.NCON);
  Pon16(p + 164, r.NCONFLEX);
  Pon8(p + 166, r.ReservadoLinea);
  Pon16(p + 168, r.NIVELCON);
  PonCampo(p + 170, r.SESICON);
  PonCampo(p + 199, r.CodigoPref);
  PonCampo(p + 240, r.Cuadricula);
}

void CodificaAsigProf(const RegAsigProf& r, uint8_t* p) {
  std::memset(p, 0, TAM_ASIG_PROF);
  Pon32(p + 0, r.ID);
  Pon32(p + 4, r.IdAsig);
  PonCampo(p + 8, r.ASIG);
  PonCampo(p + 19, r.NIVEL);
  PonCampo(p + 25, r.CURSO);
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    Pon32(p + 32 + 4 * k, r.IdsProf[k]);
    PonCampo(p + 72 + 11 * k, r.PR[k]);
    Pon8(p + 182 + k, r.NGR[k]);
    Pon8(p + 192 + k, r.UsosProf[k]);
  }
}

void CodificaAsigDepart(const RegAsigDepart& r, uint8_t* p) {
  std::memset(p, 0, TAM_ASIG_DEPART);
  Pon32(p + 0, r.ID);
  Pon8(p + 4, r.MARCA);
  PonCampo(p + 5, r.DEPART);
  Pon32(p + 48, r.IdAsig);
  PonCampo(p + 52, r.ASIG);
  PonCampo(p + 63, r.NIVEL);
  PonCampo(p + 69, r.CURSO);
  PonCampo(p + 73, r.NHORAS);
  PonCampo(p + 77, r.SESI);
  Pon8(p + 106, static_cast<uint8_t>(r.TIPO));
  Pon32(p + 108, r.NGRUPOS);
  Pon32(p + 112, r.THORAS);
  PonCampo(p + 116, r.GRUPOS);
  Pon8(p + 157, r.PROFINDET);
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    Pon32(p + 160 + 4 * k, r.IdsProf[k]);
    PonCampo(p + 200 + 11 * k, r.PR[k]);
    Pon32(p + 312 + 4 * k, r.NGR[k]);
    PonCampo(p + 352 + 21 * k, r.GR[k]);
  }
}

void CodificaConexion(const Conexion& r, int32_t filas, int32_t columnas, uint8_t* p) {
  std::memset(p, 0, TAM_CONEXION);
  Pon32(p + 4, r.COLORFONDO);
  Pon32(p + 8, r.ESTILOFOND);
  Pon32(p + 12, r.COLORFUENT);
  Pon32(p + 16, r.TipoConexion);
  Pon32(p + 24, filas);
  Pon32(p + 28, columnas);
}

void CodificaCeldaConexion(const CeldaConexion& r, uint8_t* p) {
  std::memset(p, 0, TAM_CELDA_CONEXION);
  Pon32(p + 0, r.Linea);
  Pon8(p + 4, r.Duracion);
  Pon16(p + 6, r.Pieza);
  Pon16(p + 8, r.NumPiezas);
  Pon16(p + 10, r.Desplazamiento);
  Pon16(p + 12, r.NumConexion);
  Pon16(p + 14, r.IdPieza);
  Pon32(p + 16, r.Celda);
  Pon32(p + 20, r.SesionPuesta);
}

void CodificaSesion(const Sesion& r, uint8_t* p) {
  std::memset(p, 0, TAM_SESION);
  const int32_t enteros[] = {r.Linea,          r.Asig,        r.Grupo,
                             r.Prof,           r.ProfElegido, r.ProfElegidoGuardado,
                             r.Aula,           r.AulaElegida, r.AulaElegidaGuardada,
                             r.GrupoReasig,    r.ProfReasig,  r.AulaReasig,
                             r.IndiceAsigProf, r.Siguiente};
  for (int k = 0; k < 14; ++k) Pon32(p + 4 * k, enteros[k]);
  Pon8(p + 56, r.Marcas & (MARCA_FIJA | MARCA_MARCADA));
  Pon32(p + 60, r.Celda);
  Pon8(p + 64, static_cast<uint8_t>(r.Duracion));
  Pon32(p + 68, r.NALUM);
  Pon8(p + 72, r.TIPO);
  Pon16(p + 74, r.Desplazamiento);
  Pon16(p + 76, r.Pieza);
  Pon16(p + 78, r.NumPiezas);
  Pon16(p + 80, r.IdPieza);
  Pon8(p + 82, r.EDIFICIO);
  Pon16(p + 84, r.NCON);
  Pon16(p + 86, r.NCONFLEX);
  Pon16(p + 88, r.NIVELCON);
  Pon8(p + 90, r.Disgregada);
  Pon8(p + 91, r.Fila);
  Pon8(p + 92, r.Columna);
  Pon32(p + 96, r.Auxiliar);
}

void CodificaTextoLibre(const TextoLibre& r, uint8_t* p) {
  std::memset(p, 0, TAM_TEXTO_LIBRE);
  Pon16(p + 0, r.Celda);
  Pon32(p + 4, r.Prof);
  Pon32(p + 8, r.Grupo);
  Pon32(p + 12, r.Aula);
  PonBytes(p + 16, r.Renglones, sizeof r.Renglones);
}

void CodificaNota(const NotaEntidad& r, uint8_t* p) {
  std::memset(p, 0, TAM_NOTA_ENTIDAD);
  Pon8(p + 0, static_cast<uint8_t>(r.Clase));
  Pon32(p + 4, r.Entidad);
  PonCampo(p + 8, r.Texto);
}

// ------------------------------------------------------------------ reading

void DecodificaNomAsig(const uint8_t* p, int tam, NomAsig& r) {
  std::memset(&r, 0, sizeof r);
  r.ID = Toma32(p);
  if (tam == TAM_NOM_ASIG) {
    TomaCampo(r.NOMBRE, p + 4);
    TomaCampo(r.ABREV, p + 85);
    TomaCampo(r.ABREV8, p + 96);
    r.POND = Toma8(p + 107);
    r.COLORFONDO = Toma32(p + 108);
    r.ESTILOFOND = Toma32(p + 112);
    r.COLORFUENT = Toma32(p + 116);
    r.ACTIV = Toma32(p + 120);
    return;
  }
  TomaCampo(r.NOMBRE, p + 4, 41);
  TomaCampo(r.ABREV, p + 45, 5);
  TomaCampo(r.ABREV8, p + 50, 9);
  r.POND = Toma8(p + 59);
  r.COLORFONDO = Toma32(p + 60);
  r.ESTILOFOND = Toma32(p + 64);
  r.COLORFUENT = Toma32(p + 68);
  r.ACTIV = tam >= 76 ? Toma32(p + 72) : 0;
}

namespace {

// Every text of the two areas ends in a terminator, whatever the file held.
void TerminaAreas(ClaseEntidad clase, HorarioEntidad& r) {
  r.NOMBRE[sizeof r.NOMBRE - 1] = '\0';
  r.DESCRIP[sizeof r.DESCRIP - 1] = '\0';
  r.ABREV[sizeof r.ABREV - 1] = '\0';
  r.CodigoPref[sizeof r.CodigoPref - 1] = '\0';
  switch (clase) {
    case ClaseEntidad::Grupo:
      r.TURNO[sizeof r.TURNO - 1] = '\0';
      r.NIVEL[sizeof r.NIVEL - 1] = '\0';
      r.CURSO[sizeof r.CURSO - 1] = '\0';
      r.GRUPO[sizeof r.GRUPO - 1] = '\0';
      r.TUTOR[sizeof r.TUTOR - 1] = '\0';
      break;
    case ClaseEntidad::Profesor:
      r.DEPART[sizeof r.DEPART - 1] = '\0';
      break;
    case ClaseEntidad::Aula:
      r.EDIFICIO[sizeof r.EDIFICIO - 1] = '\0';
      break;
  }
}

}  // namespace

void DecodificaEntidad(const uint8_t* p, int tam, ClaseEntidad clase, HorarioEntidad& r) {
  int32_t* const ocupacion = r.Ocupacion;
  std::memset(&r, 0, sizeof r);
  r.Ocupacion = ocupacion;
  r.ID = Toma32(p);
  r.N = Toma32(p + 4);
  if (tam == TAM_ENTIDAD) {
    std::memcpy(r.NOMBRE, p + 8, sizeof r.NOMBRE);
    std::memcpy(r.ABREV, p + 89, sizeof r.ABREV);
    r.MAXHDIA = Toma32(p + 100);
    r.MINHDIA = Toma32(p + 104);
    std::memcpy(r.DESCRIP, p + 108, sizeof r.DESCRIP);
    std::memcpy(r.CodigoPref, p + 189, sizeof r.CodigoPref);
    std::memcpy(r.Cuadricula, p + 230, sizeof r.Cuadricula);
    r.Reservado1 = Toma32(p + 516);
    r.Reservado2 = Toma32(p + 520);
  } else {
    std::memcpy(r.NOMBRE, p + 8, 40);
    std::memcpy(r.ABREV, p + 49, 4);
    r.MAXHDIA = Toma32(p + 56);
    r.MINHDIA = Toma32(p + 60);
    std::memcpy(r.DESCRIP, p + 64, 41);
    std::memcpy(r.CodigoPref, p + 105, 41);
    std::memcpy(r.Cuadricula, p + 146, sizeof r.Cuadricula);
    if (tam >= 440) {
      r.Reservado1 = Toma32(p + 432);
      r.Reservado2 = Toma32(p + 436);
    }
  }
  TerminaAreas(clase, r);
}

void DecodificaLinea(const uint8_t* p, int tam, LineaAsig& r) {
  LimpiaLinea(r);
  r.ID = Toma32(p);
  if (tam == TAM_LINEA) {
    TomaCampo(r.ASIG, p + 4);
    TomaCampo(r.GRUP, p + 15);
    TomaCampo(r.PROF, p + 26);
    TomaCampo(r.AULA0, p + 37);
    TomaCampo(r.AULA1, p + 48);
    TomaCampo(r.AULA2, p + 59);
    TomaCampo(r.AULA3, p + 70);
    TomaCampo(r.AULA4, p + 81);
    TomaCampo(r.ACTIV, p + 92);
    r.IdAsig = Toma32(p + 104);
    r.IdGrupo = Toma32(p + 108);
    r.IdProf = Toma32(p + 112);
    r.IdAula = Toma32(p + 116);
    r.IdActiv = Toma32(p + 120);
    r.EDIFICIO = static_cast<char>(Toma8(p + 124));
    TomaCampo(r.NHORAS, p + 125);
    TomaCampo(r.SESI, p + 129);
    r.NALUM = Toma16(p + 158);
    r.TIPO = static_cast<char>(Toma8(p + 160));
    r.NCON = Toma16(p + 162);
    r.NCONFLEX = Toma16(p + 164);
    r.ReservadoLinea = Toma8(p + 166);
    r.NIVELCON = Toma16(p + 168);
    TomaCampo(r.SESICON, p + 170);
    TomaCampo(r.CodigoPref, p + 199);
    std::memcpy(r.Cuadricula, p + 240, sizeof r.Cuadricula);
    return;
  }
  TomaCampo(r.ASIG, p + 4, 5);
  TomaCampo(r.GRUP, p + 9, 5);
  TomaCampo(r.PROF, p + 14, 5);
  TomaCampo(r.AULA0, p + 19, 5);
  int e = 40;  // offset of EDIFICIO; every later field follows it
  if (tam == 188) {
    TomaCampo(r.AULA1, p + 24, 5);
    TomaCampo(r.AULA2, p + 29, 5);
    TomaCampo(r.AULA3, p + 34, 5);
    TomaCampo(r.AULA4, p + 39, 5);
    e = 72;
  } else if (tam == 168) {
    e = 52;
  }
  r.IdAsig = r.IdGrupo = r.IdProf = r.IdAula = 0;
  r.EDIFICIO = static_cast<char>(Toma8(p + e));
  TomaCampo(r.NHORAS, p + e + 1, 4);
  TomaCampo(r.SESI, p + e + 5, 29);
  r.NALUM = Toma16(p + e + 34);
  r.TIPO = static_cast<char>(Toma8(p + e + 36));
  r.NCON = Toma16(p + e + 38);
  r.NCONFLEX = Toma16(p + e + 40);
  r.ReservadoLinea = Toma8(p + e + 42);
  r.NIVELCON = Toma16(p + e + 44);
  TomaCampo(r.SESICON, p + e + 46, 29);
  TomaCampo(r.CodigoPref, p + e + 75, 41);
}

void DecodificaAsigProf(const uint8_t* p, int tam, RegAsigProf& r) {
  std::memset(&r, 0, sizeof r);
  r.ID = Toma32(p);
  r.IdAsig = Toma32(p + 4);
  const bool actual = tam == TAM_ASIG_PROF;
  TomaCampo(r.ASIG, p + 8, actual ? 11 : 5);
  TomaCampo(r.NIVEL, p + (actual ? 19 : 13));
  TomaCampo(r.CURSO, p + (actual ? 25 : 19));
  const int ids = actual ? 32 : 24, prs = actual ? 72 : 64, ngr = actual ? 182 : 114;
  const int usos = actual ? 192 : 124, anchoPr = actual ? 11 : 5;
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    r.IdsProf[k] = Toma32(p + ids + 4 * k);
    TomaCampo(r.PR[k], p + prs + anchoPr * k, anchoPr);
    r.NGR[k] = Toma8(p + ngr + k);
    r.UsosProf[k] = Toma8(p + usos + k);
  }
}

void DecodificaAsigDepart(const uint8_t* p, int tam, RegAsigDepart& r) {
  std::memset(&r, 0, sizeof r);
  r.ID = Toma32(p);
  r.MARCA = Toma8(p + 4);
  r.IdAsig = Toma32(p + 48);
  if (tam == TAM_ASIG_DEPART) {
    TomaCampo(r.DEPART, p + 5);
    TomaCampo(r.ASIG, p + 52);
    TomaCampo(r.NIVEL, p + 63);
    TomaCampo(r.CURSO, p + 69);
    TomaCampo(r.NHORAS, p + 73);
    TomaCampo(r.SESI, p + 77);
    r.TIPO = static_cast<char>(Toma8(p + 106));
    r.NGRUPOS = Toma32(p + 108);
    r.THORAS = Toma32(p + 112);
    TomaCampo(r.GRUPOS, p + 116);
    r.PROFINDET = Toma8(p + 157);
    for (int k = 0; k < PROFES_POR_ASIG; ++k) {
      r.IdsProf[k] = Toma32(p + 160 + 4 * k);
      TomaCampo(r.PR[k], p + 200 + 11 * k);
      r.NGR[k] = Toma32(p + 312 + 4 * k);
      TomaCampo(r.GR[k], p + 352 + 21 * k);
    }
    return;
  }
  TomaCampo(r.ASIG, p + 52, 5);
  TomaCampo(r.NIVEL, p + 57);
  TomaCampo(r.CURSO, p + 63);
  TomaCampo(r.NHORAS, p + 67);
  TomaCampo(r.SESI, p + 71);
  r.TIPO = static_cast<char>(Toma8(p + 100));
  r.NGRUPOS = Toma32(p + 104);
  r.THORAS = Toma32(p + 108);
  TomaCampo(r.GRUPOS, p + 112);
  r.PROFINDET = Toma8(p + 153);
  for (int k = 0; k < PROFES_POR_ASIG; ++k) {
    r.IdsProf[k] = Toma32(p + 156 + 4 * k);
    TomaCampo(r.PR[k], p + 196 + 5 * k, 5);
    r.NGR[k] = Toma32(p + 248 + 4 * k);
    TomaCampo(r.GR[k], p + 288 + 21 * k, 11);
  }
}

void DecodificaConexion(const uint8_t* p, Conexion& r) {
  r.Miembros = nullptr;
  r.Matriz = nullptr;
  r.COLORFONDO = Toma32(p + 4);
  r.ESTILOFOND = Toma32(p + 8);
  r.COLORFUENT = Toma32(p + 12);
  r.TipoConexion = Toma32(p + 16);
  r.Filas = Toma32(p + 24);
  r.Columnas = Toma32(p + 28);
}

int32_t FilasAlmacenadas(const uint8_t* p) { return Toma32(p + 24); }
int32_t ColumnasAlmacenadas(const uint8_t* p) { return Toma32(p + 28); }

void DecodificaCeldaConexion(const uint8_t* p, CeldaConexion& r) {
  r.Linea = Toma32(p + 0);
  r.Duracion = Toma8(p + 4);
  r.Pieza = Toma16(p + 6);
  r.NumPiezas = Toma16(p + 8);
  r.Desplazamiento = Toma16(p + 10);
  r.NumConexion = Toma16(p + 12);
  r.IdPieza = Toma16(p + 14);
  r.Celda = Toma32(p + 16);
  r.SesionPuesta = Toma32(p + 20);
}

void DecodificaSesion(const uint8_t* p, Sesion& r) {
  std::memset(&r, 0, sizeof r);
  int32_t* const enteros[] = {&r.Linea,          &r.Asig,        &r.Grupo,
                              &r.Prof,           &r.ProfElegido, &r.ProfElegidoGuardado,
                              &r.Aula,           &r.AulaElegida, &r.AulaElegidaGuardada,
                              &r.GrupoReasig,    &r.ProfReasig,  &r.AulaReasig,
                              &r.IndiceAsigProf, &r.Siguiente};
  for (int k = 0; k < 14; ++k) *enteros[k] = Toma32(p + 4 * k);
  r.Marcas = Toma8(p + 56) & (MARCA_FIJA | MARCA_MARCADA);
  r.Celda = Toma32(p + 60);
  r.Duracion = static_cast<int8_t>(Toma8(p + 64));
  r.NALUM = Toma32(p + 68);
  r.TIPO = Toma8(p + 72);
  r.Desplazamiento = Toma16(p + 74);
  r.Pieza = Toma16(p + 76);
  r.NumPiezas = Toma16(p + 78);
  r.IdPieza = Toma16(p + 80);
  r.EDIFICIO = Toma8(p + 82);
  r.NCON = Toma16(p + 84);
  r.NCONFLEX = Toma16(p + 86);
  r.NIVELCON = Toma16(p + 88);
  r.Disgregada = Toma8(p + 90);
  r.Fila = Toma8(p + 91);
  r.Columna = Toma8(p + 92);
  r.Auxiliar = Toma32(p + 96);
}

namespace {

void TomaRenglones(TextoLibre& r, const uint8_t* p) {
  for (int k = 0; k < RENGLONES_TEXTO_LIBRE; ++k)
    TomaTexto(r.Renglones[k], ANCHO_RENGLON, p + ANCHO_RENGLON * k, ANCHO_RENGLON);
}

}  // namespace

void DecodificaTextoLibre(const uint8_t* p, TextoLibre& r) {
  std::memset(&r, 0, sizeof r);
  r.Celda = Toma16(p + 0);
  r.Prof = Toma32(p + 4);
  r.Grupo = Toma32(p + 8);
  r.Aula = Toma32(p + 12);
  TomaRenglones(r, p + 16);
}

void DecodificaTextoLibreAntiguo(const uint8_t* p, TextoLibre& r, char abrevProf[6],
                                 char abrevGrupo[6], char abrevAula[6]) {
  std::memset(&r, 0, sizeof r);
  r.Celda = Toma16(p + 0);
  r.Prof = r.Grupo = r.Aula = SIN_VALOR;
  TomaTexto(abrevProf, 6, p + 2, 5);
  TomaTexto(abrevGrupo, 6, p + 7, 5);
  TomaTexto(abrevAula, 6, p + 12, 5);
  TomaRenglones(r, p + 17);
}

void DecodificaNota(const uint8_t* p, NotaEntidad& r) {
  std::memset(&r, 0, sizeof r);
  r.Clase = static_cast<char>(Toma8(p + 0));
  r.Entidad = Toma32(p + 4);
  TomaCampo(r.Texto, p + 8);
}

}  // namespace zel::formato
