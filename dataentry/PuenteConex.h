#pragma once
// conex.dbf (TablaConex): one row per connection number that has member
// lines, written from the model and never read back.
//   ABREV       the number as "%03d"
//   COLORFONDO, ESTILOFOND, COLORFUENT  the connection's colours; a white
//               background becomes the palette colour of the number, a fill
//               style above 7 becomes 0, a white font colour 0, in the model
//               too.

namespace zel {

// Rebuilds conex.dbf from the connections of the model. Returns the number of
// rows written (the connections page shows its grid only when there is one).
int CargarTablaConex();

}  // namespace zel
