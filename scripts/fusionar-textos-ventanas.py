#!/usr/bin/env python3
"""Adds the keys the windows need to the language files that come with the
program, from the list the windows' test writes:

    ZEL_VOLCAR_TEXTOS=/tmp/textos.ini QT_QPA_PLATFORM=offscreen \
        build/test/bin/test_app --gtest_filter='TextosVentanas.*'
    scripts/fusionar-textos-ventanas.py /tmp/textos.ini

Every key missing from Castellano.IDI is added with its design text: at the
end of its section when the section exists, else in a new section after the
last one. The other languages receive the same keys at the same places, with
the Spanish text for a translator to replace, so every file keeps the keys of
Castellano.IDI in its order. Each .INI is rewritten as the copy of its .IDI.
Files are read and written as Windows-1252 bytes with CRLF line ends.
"""
import os
import sys

CARPETA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'programa')


def leer(ruta):
    return open(ruta, 'rb').read().decode('cp1252').split('\r\n')


def escribir(idioma, lineas):
    datos = '\r\n'.join(lineas).encode('cp1252')
    for extension in ('.IDI', '.INI'):
        with open(os.path.join(CARPETA, idioma + extension), 'wb') as archivo:
            archivo.write(datos)


def secciones(lineas):
    """[(section, [(key, value)])] in file order."""
    resultado = []
    for linea in lineas:
        if linea.startswith('['):
            resultado.append((linea.strip()[1:-1], []))
        elif resultado and '=' in linea and not linea.startswith(';'):
            clave, valor = linea.split('=', 1)
            resultado[-1][1].append((clave.strip(), valor))
    return resultado


def limites(lineas, seccion):
    """First and last line of the keys of `seccion`, or None."""
    inicio = None
    for i, linea in enumerate(lineas):
        if linea.startswith('['):
            if inicio is not None:
                break
            if linea.strip()[1:-1].lower() == seccion.lower():
                inicio = i
    if inicio is None:
        return None
    fin = inicio
    for j in range(inicio + 1, len(lineas)):
        if lineas[j].startswith('['):
            break
        if lineas[j].strip():
            fin = j
    return inicio, fin


def anadir(lineas, seccion, filas):
    lugar = limites(lineas, seccion)
    nuevas = [clave + '=' + valor for clave, valor in filas]
    if lugar is None:
        while lineas and lineas[-1] == '':
            lineas.pop()
        lineas.extend([''] + ['[' + seccion + ']'] + nuevas + [''])
    else:
        lineas[lugar[1] + 1:lugar[1] + 1] = nuevas


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    volcado = secciones(leer(sys.argv[1]))
    espanol = {s.lower(): {c.lower() for c, _ in filas}
               for s, filas in secciones(leer(os.path.join(CARPETA, 'Castellano.IDI')))}
    faltan = []
    for seccion, filas in volcado:
        conocidas = espanol.get(seccion.lower(), set())
        nuevas = [(c, v) for c, v in filas if c.lower() not in conocidas]
        if nuevas:
            faltan.append((seccion, nuevas))
    idiomas = sorted(n[:-4] for n in os.listdir(CARPETA) if n.endswith('.IDI'))
    for idioma in idiomas:
        lineas = leer(os.path.join(CARPETA, idioma + '.IDI'))
        for seccion, filas in faltan:
            anadir(lineas, seccion, filas)
        escribir(idioma, lineas)
    for seccion, filas in faltan:
        print('[%s] %d keys added' % (seccion, len(filas)))


if __name__ == '__main__':
    main()
