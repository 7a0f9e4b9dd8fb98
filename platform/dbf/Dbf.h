#pragma once
// The dBase table layer: real .dbf files (with .dbt memo files) that other
// dBase readers open, with in-memory index tags, cursors, filters and record
// events. Include this header; everything lives in namespace zel::dbf.
//
// Errors: no call throws. Operations that can fail return Status (ok flag +
// message naming the table and, when one is concerned, the field); cursor
// navigation and editing return bool and leave the message in
// Cursor::lastError(). Unknown fields read as blank and set lastError().
// A Status and the results of append, insert, edit, post and deleteRecord
// may not be dropped: a write that failed must be seen by its caller.
//
// Databases and tables
//   zel::dbf::Database db(programDir);                       // or fromParameters({"Path=" + dir})
//   db.createTable("asig.dbf",
//       {FieldDef::S("N"), FieldDef::C("ASIG", 10), FieldDef::C("GRUP", 10),
//        FieldDef::F("HORA"), FieldDef::L("MARCA"), FieldDef::M("DIA1")},
//       {TagDef::on("N"), TagDef::on("ASIG"), TagDef::desc("HORA"),
//        TagDef::expr("TNCG", "TURNO+NIVEL+CURSO+GRUPO")});
//   db.renameTable("Asig", "AsigTemp");  db.deleteTable("x");  db.emptyTable("errores");
//   db.copyTable("asig", exportDb, "asig");   // data, memo and tag files together
// Names match files without regard to case; ".dbf" is optional. The kinds
// S, I and F are stored as N 6 0, N 11 0 and N 20 6 (see Types.h). A field
// name longer than 10 characters makes the table use the dBase 7 header.
// Tag definitions are kept in a small "<table>.tag" text file beside the data
// file and rebuilt in memory on open; no .mdx is written. Copy tables with
// copyTable (or copy the .tag file along) so their tags travel with them.
// Tables written by other programs: any field name serves as the name of an
// ascending tag on it (setIndex("TNCCON")), and defineTag adds expression or
// descending tags to the open image. The first change to such a table clears
// its production-index flag, since its .mdx is not kept up to date here.
//
// Cursors (one per table object of the program)
//   zel::dbf::Cursor t;
//   if (!t.open(db, "asig")) ...;              // Status
//   t.setIndex("PROF");                        // "" = record order
//   for (t.first(); !t.eof(); t.next()) use(t.fieldAsString("ASIG"));
//   t.findKey("MAT");  t.findNearest("M");  t.setRange("1A", "1C");  t.cancelRange();
//   t.setFilter("ASIG=" + quoteLiteral(subject) + " AND GRUP='1A'");  t.setFiltered(true);
//   Bookmark b = t.bookmark(); ...; t.gotoBookmark(b);
// Several cursors on one file share one image: a post through one is seen
// by the others at once and is already in the file for other programs. There
// is no record locking: the last post of a row wins. While any cursor holds a
// table open, createTable, deleteTable and renameTable refuse it.
// Character keys order by Windows-1252 bytes (case counts); a tag on one
// numeric field orders by value, blank first.
//
// Editing
//   if (!t.append()) ...;  t.setFieldString("ASIG", "MAT");  t.setFieldInt("N", 3);
//   if (!t.post()) ...;      // t.lastError() says why
//   if (t.edit()) { t.setFieldDouble("HORA", 1.5);  t.cancel(); }
//   if (!t.deleteRecord()) ...;  if (!t.emptyTable()) ...;
// Rows are added at the end of the file (insert() = append()). Moving away
// from a row in edit posts it when a field was set, else discards it: a new
// row that only onNewRecord filled is discarded, as in the grids. Deleted
// rows are flagged '*' in the file and hidden.
//
// Events (std::function members, called with the cursor)
//   onNewRecord   after append/insert; t.abort() cancels the new row
//   beforePost    t.abort(): nothing is written, the row stays in edit
//   afterPost, beforeDelete (t.abort() keeps the row), afterDelete, afterScroll
//   onDataChange(cursor, field)  field set (its name) or row moved (empty)
//
// Field values are Windows-1252 bytes. fieldAsString gives character fields
// without trailing blanks, numbers in their shortest form ("1.5", "10"),
// logicals as "T"/"F" ("" when blank), dates as "YYYYMMDD", memos as text.

#include "platform/dbf/Cursor.h"
#include "platform/dbf/Database.h"
#include "platform/dbf/Filter.h"
#include "platform/dbf/Types.h"
