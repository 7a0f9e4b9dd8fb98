// The import of the group organiser: lines made from the group types, the
// curricula and the connections.

#include <cstdio>

#include "interchange/Importar.h"
#include "model/Modelo.h"
#include "platform/core/FileLookup.h"
#include "tests/interchange/ImportacionPrueba.h"

namespace zel {
namespace {

using namespace prueba;
using Textos = std::vector<std::string>;

// Builds the organiser's three tables, group types, curricula and connections, and checks the
// lines that ImportarDatosGrupos makes from them. A group type gives the group and its subjects,
// the curriculum of the same level and course gives the hours, and the type's prefix joined to a
// subject's code gives the key of its connection. The import also renumbers the connections in
// their own table, which Conexiones reads back by key.
class ImportarGrupos : public ImportacionPrueba {
 protected:
  // One group type per row of `tipos`: its key, its connection prefix and
  // its subjects as {subject, connection code, division}.
  struct Materia {
    std::string asig, con, div;
  };
  struct Tipo {
    std::string tncg, tnc;
    std::vector<Materia> materias;
  };
  static void EscribirTipos(const std::vector<Tipo>& tipos) {
    std::vector<FieldDef> campos{FieldDef::C("TNCG", 10), FieldDef::C("TNC", 10)};
    // Twenty triples, ASIG1, CON1, DIV1, ASIG2 and so on, 62 fields with the two keys. The order
    // must match the one in which the rows are filled below, since values go by position.
    for (int n = 1; n <= 20; ++n)
      for (const char* prefijo : {"ASIG", "CON", "DIV"})
        campos.push_back(FieldDef::C(prefijo + std::to_string(n), 10));
    std::vector<Fila> filas;
    for (const Tipo& tipo : tipos) {
      Fila fila{tipo.tncg, tipo.tnc};
      // A type with nine subjects fills 2 + 27 fields; the row simply ends there.
      for (const Materia& m : tipo.materias) fila.insert(fila.end(), {m.asig, m.con, m.div});
      filas.push_back(fila);
    }
    EscribirTemporal("TIPGRUP.DBF", campos, filas);
  }
  static void EscribirCurriculos(const std::vector<Fila>& filas) {
    EscribirTemporal("ASIGCURT.DBF",
                     {FieldDef::C("NIVEL", 5), FieldDef::C("CURSO", 3), FieldDef::C("ASIG", 10),
                      FieldDef::N("HORAS", 5, 1)},
                     filas);
  }
  // CONEX in the order of its key: "key=number".
  static Textos Conexiones() {
    dbf::Cursor conex;
    Textos valores;
    // A table or index that cannot be opened gives an empty list, which fails the caller's
    // comparison.
    if (!conex.openFile(findFileNoCase(CarpetaTemporal(), "CONEX.DBF"), "CONEX")) return {};
    // Without the index the records would come as written, and both tests write them out of key
    // order.
    if (!conex.setIndex("TNCCON")) return {};
    for (conex.first(); !conex.eof(); conex.next())
      valores.push_back(conex.fieldAsString("TNCCON") + "=" + conex.fieldAsString("NCON"));
    return valores;
  }
  static void EscribirConexiones(const std::vector<Fila>& filas) {
    EscribirTemporal("CONEX.DBF", {FieldDef::C("TNCCON", 12), FieldDef::N("NCON", 5)}, filas);
  }
};

TEST_F(ImportarGrupos, EachSubjectOfAGroupTypeBecomesALineWithItsCoursesHours) {
  EscribirMaestras();
  NumDias = 5;
  // MESO1A matches the curriculum of level ESO, course 1, and makes lines for group 1A; MESO2A
  // takes course 2, so its MAT has 4 hours.
  EscribirTipos({{"MESO1A",
                  "T1",
                  {{"MAT", "", ""},
                   {"LEN", "C1", ""},
                   {"EF", "", ""},
                   {"ING", "", ""},
                   {"mat", "", ""},
                   {"FRA", "", "D1"},
                   {"FRA", "", "D2"},
                   {"MUS", "", ""},
                   {"PLA", "", ""}}},
                 {"MESO2A", "T2", {{"MAT", "", ""}}}});
  // MAT stands twice for course 1, with 5 and then 9 hours; the first record counts.
  EscribirCurriculos({{"ESO", "1", "MAT", "5"},
                      {"ESO", "1", "LEN", "7"},
                      {"ESO", "1", "EF", "6"},
                      {"ESO", "1", "ING", "2.5"},
                      {"ESO", "1", "FRA", "0.5"},
                      {"ESO", "1", "MAT", "9"},
                      {"ESO", "2", "MAT", "4"},
                      {"ESO", "1", "PLA", "16"}});
  // T1 and C1 make T1C1, the connection of LEN. No subject uses T2C9, yet it is numbered as well.
  EscribirConexiones({{"T1C1", "0"}, {"@", "0"}, {"T2C9", "0"}});

  ASSERT_EQ(ImportarDatosGrupos(), 1);

  // "mat" repeats MAT without a division; FRA comes twice with two divisions;
  // MUS has no curriculum record.
  EXPECT_EQ(Columna("asig.dbf", "ASIG"),
            (Textos{"MAT", "LEN", "EF", "ING", "FRA", "FRA", "MUS", "PLA", "MAT"}));
  EXPECT_EQ(Columna("asig.dbf", "GRUP"),
            (Textos{"1A", "1A", "1A", "1A", "1A", "1A", "1A", "1A", "2A"}));
  EXPECT_EQ(Columna("asig.dbf", "N"), (Textos{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(Columna("asig.dbf", "NHORAS"),
            (Textos{"5", "7", "6", "2\xBD", "\xBD", "\xBD", "", "16", "4"}));
  // Up to five hours become sessions of one hour; above that come twos, with a final 1 if the
  // hours are odd: 7 gives 2221 and 16 gives eight twos. A half hour closes the text with its
  // sign, and MUS, without hours, has no sessions.
  EXPECT_EQ(Columna("asig.dbf", "SESI"),
            (Textos{"11111", "2221", "222", "11\xBD", "\xBD", "\xBD", "", "22222222", "1111"}));
  EXPECT_EQ(Columna("asig.dbf", "NCON"), (Textos{"", "1", "", "", "", "", "", "", ""}));
  // The connected line repeats its own sessions here; the others stay empty.
  EXPECT_EQ(Columna("asig.dbf", "SESICON"), (Textos{"", "2221", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Conexiones(), (Textos{"@=0", "T1C1=1", "T2C9=2"}))
      << "numbered in key order, the key @ keeping the number before it";
}

TEST_F(ImportarGrupos, ConnectionsPastTheLastNumberKeepTheirs) {
  EscribirMaestras();
  EscribirTipos({});
  EscribirCurriculos({});
  std::vector<Fila> conexiones;
  // Written from the last key to the first, so numbers given in record order would come out
  // reversed. The zeros of %04d make the order of the texts that of the numbers.
  for (int k = 1001; k >= 1; --k) {
    char clave[8];
    std::snprintf(clave, sizeof clave, "K%04d", k);
    conexiones.push_back({clave, "7777"});
  }
  EscribirConexiones(conexiones);
  ASSERT_EQ(ImportarDatosGrupos(), 1);
  const Textos numeros = Conexiones();
  ASSERT_EQ(numeros.size(), 1001u);
  EXPECT_EQ(numeros[0], "K0001=1");
  EXPECT_EQ(numeros[998], "K0999=999");
  // Numbers run from 1 to 999; the two keys after them keep the 7777 they were written with.
  EXPECT_EQ(numeros[999], "K1000=7777");
  EXPECT_EQ(numeros[1000], "K1001=7777");
  EXPECT_EQ(Filas("asig.dbf"), 0);
}

}  // namespace
}  // namespace zel
