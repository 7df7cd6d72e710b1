// Searching and joining lists of texts.
#include "services/funcoes_texto.h"

#include <QStringList>
#include <algorithm>

namespace servicos {

bool esta_na_lista(const QStringList& lista, QStringView texto)
{
    return std::any_of(lista.begin(), lista.end(),
                       [texto](const QString& s) { return s == texto; });
}

qsizetype indice_na_lista(QStringView texto, const QStringList& lista, qsizetype inicio,
                          Comparacao comparacao)
{
    const bool exacta = comparacao == Comparacao::exacta;
    const QString alvo = exacta ? texto.toString() : minusculas_acentos(texto);
    for (qsizetype i = std::max<qsizetype>(0, inicio); i < lista.size(); ++i) {
        if ((exacta ? lista[i] : minusculas_acentos(lista[i])) == alvo) {
            return i;
        }
    }
    return -1;
}

QString juntar_lista(const QStringList& lista, QStringView separador)
{
    QString r;
    for (const QString& s : lista) {
        r += s;
        r += separador;
    }
    return r;
}

qsizetype procurar_na_lista(QStringView texto, const QStringList& lista, qsizetype inicio)
{
    if (texto.isEmpty()) {
        return -1;
    }
    for (qsizetype i = std::max<qsizetype>(0, inicio); i < lista.size(); ++i) {
        if (lista[i].contains(texto)) {
            return i;
        }
    }
    return -1;
}

} // namespace servicos
