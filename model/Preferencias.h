#pragma once
// Preference codes and the hour and session texts typed by the planner.
//
// A preference code (char[41]) holds ten entries of four characters: day or
// kind, code, from, to. Days are 'A'..'G' (Monday..Sunday), '@' every day,
// '1'..'9' a number of days that must keep the interval free, 'T' the
// alternation entry ("Alt"). From and to are half-hour positions within the
// day written as '0' + n ('@' unused), so positions past 9 are ':' ';' '<' ...
// Codes 'B' (a digit macro) and 'I' followed by an 'i' entry (an interval
// spanning days) are macros for the placement criteria. Unused entries are 0.
//
// The readable form prints day letters L M X J V S D and hours of the day,
// with the half mark '½' (byte 0xBD): "Lp(½,1½),x(0,2),Alt".

#include <cstddef>

namespace zel {

constexpr int TAM_CODIGO_PREF = 41;
constexpr int ENTRADAS_PREF = 10;
constexpr int TAM_TEXTO_PREF = 80;
constexpr char MEDIA = '\xBD';  // the half mark

// Renders the code into texto (80 bytes, always terminated). Pieces that do
// not fit whole are left out, so the text never overruns and still reads back.
void PrefATexto(const char* codigo, char* texto);
// Parses texto (only its first 80 characters) into the code (41 bytes; the 40
// entry bytes cleared first). Upper-cases the day letter in front of each
// '(' in texto. Stops at the first malformed entry, keeping what was read.
void TextoAPref(char* codigo, char* texto);

// An hours text in half hours: "2½" 5, "½" 1, "12" 24, "" 0.
int HorasAMedias(const char* texto);
// Element k (from 0) of a sessions text, in half-hour cells: '(' ')' '.' are
// returned as themselves, "2½" is 5, "3" is 6; past the end 0.
char ElementoSesiones(const char* texto, int k);
// A count of half hours as an hours text: "½", "1½", "2" (into texto, 8 bytes).
void TextoMediasHoras(int medias, char* texto, std::size_t capacidad);

}  // namespace zel
