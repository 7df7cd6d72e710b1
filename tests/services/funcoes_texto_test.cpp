#include "services/funcoes_texto.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace servicos;

TEST(FuncoesTexto, FamiliasDeCaixa)
{
    // ASCII family touches only A-Z; the locale one maps every unit and keeps the length.
    EXPECT_EQ(minusculas_ascii(u"ÁGUA Ok"), u"Água ok"_s);
    EXPECT_EQ(maiusculas_ascii(u"água ok"), u"áGUA OK"_s);
    EXPECT_EQ(minusculas_locale(u"ÁGUA Ñ"), u"água ñ"_s);
    EXPECT_EQ(maiusculas_locale(u"straße é"), u"STRAßE É"_s);
    EXPECT_EQ(maiusculas_locale(u"straße").size(), 6);
}

TEST(FuncoesTexto, DobrasMantemComprimento)
{
    const struct {
        QString entrada, minusculas, sem_acentos;
    } casos[] = {
        {u"ÁGUA Ñ Î"_s, u"água ñ Î"_s, u"AGUA Ñ Î"_s},
        {u"Pôr ÇÃO"_s, u"pôr ção"_s, u"Pôr CAO"_s},
        {u"ÀÃÄÂÊÉÈËÍÌÏÓÒÖÕÔÚÙÜÇÛÅ"_s, u"àãäâêéèëíìïóòöõôúùüçÛÅ"_s, u"AAAAEEEEIIIOOOOÔUUUCUA"_s},
        {u"åâûôîñ"_s, u"åâûôîñ"_s, u"aauôîñ"_s},
        {QString(), QString(), QString()},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(minusculas_acentos(c.entrada), c.minusculas);
        EXPECT_EQ(remover_acentos(c.entrada), c.sem_acentos);
        EXPECT_EQ(remover_acentos(c.entrada).size(), c.entrada.size());
    }
}

TEST(FuncoesTexto, ClassesDeCaracteres)
{
    EXPECT_TRUE(e_maiusculas(u"CÃO"));
    EXPECT_FALSE(e_maiusculas(u"Cão"));
    EXPECT_TRUE(e_maiusculas(u"É"));
    EXPECT_TRUE(e_maiusculas(u"é"));
    EXPECT_TRUE(e_maiusculas(u""));

    for (const auto* s : {u"q", u"Q", u"z", u"a", u"abc", u"XYZ"}) {
        EXPECT_TRUE(e_letra(QStringView(s))) << QString::fromUtf16(s).toStdString();
    }
    for (const auto* s : {u"é", u"1", u":", u"", u"ac", u"za"}) {
        EXPECT_FALSE(e_letra(QStringView(s))) << QString::fromUtf16(s).toStdString();
    }
    EXPECT_TRUE(e_letra_ou_dois_pontos(u":"));
    EXPECT_TRUE(e_letra_ou_dois_pontos(u"Z"));
    EXPECT_FALSE(e_letra_ou_dois_pontos(u""));
    EXPECT_FALSE(e_letra_ou_dois_pontos(u";"));

    EXPECT_TRUE(so_digitos(u""));
    EXPECT_TRUE(so_digitos(u"0123"));
    EXPECT_FALSE(so_digitos(u"1.5"));
    EXPECT_FALSE(so_digitos(u"١")); // an Arabic-Indic digit is not 0-9
    for (const auto* s : {u"1,5", u".", u"1.000,50", u"", u",,"}) {
        EXPECT_TRUE(e_numero(QStringView(s))) << QString::fromUtf16(s).toStdString();
    }
    EXPECT_FALSE(e_numero(u"1a"));
    EXPECT_FALSE(e_numero(u"-1"));

    EXPECT_EQ(contar_minusculas(u"Olá"), 2);
    EXPECT_EQ(contar_maiusculas(u"Olá"), 1);
    EXPECT_EQ(contar_minusculas(u"çôóòéèíú"), 6); // í and ú are not in the set
    EXPECT_EQ(contar_maiusculas(u"ÁB"), 1);
}

TEST(FuncoesTexto, SubstituirExacto)
{
    EXPECT_EQ(substituir_exacto(u"aXbxc", u"x", u"-"), u"aXb-c"_s);
    EXPECT_EQ(substituir_exacto(u"aaa", u"aa", u"b"), u"ba"_s);
    EXPECT_EQ(substituir_exacto(u"ab", u"a", u"aa"), u"aab"_s); // replacement not searched again
    EXPECT_EQ(substituir_exacto(u"abc", u"", u"x"), u"abc"_s);
    EXPECT_EQ(substituir_exacto(u"a b", u" ", u""), u"ab"_s);
}

TEST(FuncoesTexto, RemoverTagsECodificarReservados)
{
    EXPECT_EQ(remover_tags(u"<b>x</b>"), u"x"_s);
    EXPECT_EQ(remover_tags(u"a<i>b</i>c"), u"abc"_s);
    EXPECT_EQ(remover_tags(u"a>b<c"), u"a>b<c"_s);
    EXPECT_EQ(remover_tags(u"x < y"), u"x < y"_s);
    EXPECT_EQ(remover_tags(u"<a<b>c"), u"c"_s);

    EXPECT_EQ(codificar_reservados(u"a b.c"), u"a%20b%2Ec"_s);
    EXPECT_EQ(codificar_reservados(u"é-_~"), u"é-_~"_s);
    EXPECT_EQ(codificar_reservados(u" !*'();:@&=+$,/?%#[]."),
              u"%20%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D%2E"_s);
}

TEST(FuncoesTexto, PalavraNaPosicao)
{
    const struct {
        QString texto;
        qsizetype posicao;
        PalavraNaPosicao esperado;
    } casos[] = {
        {u"O carro é azul."_s, 4, {u"carro"_s, 3}},
        {u"O carro é azul."_s, 3, {u"carro"_s, 3}},
        {u"O carro é azul."_s, 7, {u"carro"_s, 3}},
        {u"disse: -Olá"_s, 9, {u"Olá"_s, 9}},
        {u"um dia"_s, 3, {u"dia"_s, 4}},              // on the space: the word after it
        {u"-palavra"_s, 1, {u"palavra"_s, 2}},        // one dash skipped
        {u"--x"_s, 2, {u"-x"_s, 2}},                  // only one
        {u"a, b"_s, 2, {QString(), 3}},               // delimiters after the start
        {u"(pré-aviso)"_s, 3, {u"(pré-aviso)"_s, 1}}, // brackets and accents belong to the word
        {u"x|y"_s, 3, {u"y"_s, 3}},
        {u"abc"_s, 0, {QString(), 0}}, // outside the text
        {u"abc"_s, 4, {QString(), 4}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString() + " @" + std::to_string(c.posicao));
        const auto r = palavra_na_posicao(c.texto, c.posicao);
        EXPECT_EQ(r.palavra, c.esperado.palavra);
        EXPECT_EQ(r.inicio, c.esperado.inicio);
    }
}

// The word around a position equals the one found on a copy with a space at each end, on
// random text of words, delimiters and dashes.
TEST(FuncoesTexto, PalavraNaPosicaoIgualAReferencia)
{
    const auto referencia = [](QStringView texto, qsizetype posicao) -> PalavraNaPosicao {
        if (posicao < 1 || posicao > texto.size())
            return {QString(), posicao};
        const QString trabalho = u' ' + texto.toString() + u' ';
        const auto delimitador = [](QChar c) { return QStringView(u" !\"',.:;<>?|").contains(c); };
        qsizetype esquerda = posicao;
        while (!delimitador(trabalho[esquerda]))
            --esquerda;
        qsizetype inicio = esquerda + 1;
        if (inicio < trabalho.size() && trabalho[inicio] == u'-')
            ++inicio;
        qsizetype direita = posicao + 1;
        while (direita < trabalho.size() && !delimitador(trabalho[direita]))
            ++direita;
        return {trabalho.mid(inicio, std::max<qsizetype>(0, direita - inicio)), inicio};
    };
    QRandomGenerator gerador(99);
    for (int volta = 0; volta < 3000; ++volta) {
        QString texto;
        for (int i = 0, n = static_cast<int>(gerador.bounded(10)); i < n; ++i)
            texto += QStringView(u"ab -,.|é?")[gerador.bounded(9)];
        for (qsizetype p = 0; p <= texto.size() + 1; ++p)
            ASSERT_EQ(palavra_na_posicao(texto, p), referencia(texto, p))
                << qPrintable(texto) << " @" << p;
    }
}

TEST(FuncoesTexto, ProcurasEmTextoELista)
{
    EXPECT_EQ(posicao_com_pausa(u"a", u"banana", 3), 4);
    EXPECT_EQ(posicao_com_pausa(u"a", u"banana", 2), 2);
    EXPECT_EQ(posicao_com_pausa(u"a", u"banana", 7), 0);
    EXPECT_EQ(posicao_com_pausa(u"a", u"banana", 0), 0);
    EXPECT_EQ(posicao_com_pausa(u"", u"banana", 1), 0);
    EXPECT_EQ(posicao_com_pausa(u"x", u"banana", 1), 0);

    const QStringList lista{u"água"_s, u"Água"_s, u"pão"_s};
    EXPECT_TRUE(esta_na_lista(lista, u"pão"));
    EXPECT_FALSE(esta_na_lista(lista, u"Pão"));
    EXPECT_EQ(indice_na_lista(u"ÁGUA", lista, 0, Comparacao::minusculas_acentos), 0);
    EXPECT_EQ(indice_na_lista(u"ÁGUA", lista, 0, Comparacao::exacta), -1);
    EXPECT_EQ(indice_na_lista(u"Água", lista, -5, Comparacao::exacta), 1);
    EXPECT_EQ(indice_na_lista(u"água", lista, 1, Comparacao::minusculas_acentos), 1);
    EXPECT_EQ(indice_na_lista(u"pão", lista, 3, Comparacao::exacta), -1);

    EXPECT_EQ(juntar_lista({u"a"_s, u"b"_s}, u", "), u"a, b, "_s);
    EXPECT_EQ(juntar_lista({}, u", "), QString());
}

// The letter tests equal the lowered copy's search in the alphabet, for every text of up to
// three units drawn from letters of both cases, ":" and a few others.
TEST(FuncoesTexto, LetrasIguaisAProcuraNoAlfabeto)
{
    const QStringView unidades = u"aAbBcyYzZ:;1é";
    std::vector<QString> textos{QString()};
    for (int tamanho = 0; tamanho < 3; ++tamanho) {
        const std::vector<QString> anteriores = textos;
        for (const QString& t : anteriores) {
            if (t.size() == tamanho) {
                for (const QChar c : unidades) {
                    textos.push_back(t + c);
                }
            }
        }
    }
    for (const QString& t : textos) {
        const QString menor = minusculas_ascii(t);
        EXPECT_EQ(e_letra(t), !t.isEmpty() && u"abcdefghijklmnopqrstuvwxyz"_s.contains(menor))
            << qPrintable(t);
        EXPECT_EQ(e_letra_ou_dois_pontos(t),
                  !t.isEmpty() && u"abcdefghijklmnopqrstuvwxyz:"_s.contains(menor))
            << qPrintable(t);
    }
}

// The search equals Qt's on random texts and patterns, from every start.
TEST(FuncoesTexto, PosicaoComPausaIgualAIndexOf)
{
    QRandomGenerator gerador(2024);
    const auto aleatorio = [&gerador](int maximo) {
        QString t;
        for (int i = 0, n = static_cast<int>(gerador.bounded(maximo + 1)); i < n; ++i) {
            t += QStringView(u"ab .\u00e9")[gerador.bounded(5)];
        }
        return t;
    };
    for (int volta = 0; volta < 2000; ++volta) {
        const QString texto = aleatorio(30);
        const QString sub = aleatorio(3);
        for (qsizetype inicio = 1; inicio <= texto.size(); ++inicio) {
            const qsizetype esperado = sub.isEmpty() ? 0 : texto.indexOf(sub, inicio - 1) + 1;
            ASSERT_EQ(posicao_com_pausa(sub, texto, inicio), esperado)
                << qPrintable(sub) << " em " << qPrintable(texto) << " desde " << inicio;
        }
    }
}

TEST(FuncoesTexto, TextoAleatorio)
{
    for (int i = 0; i < 50; ++i) {
        const QString t = texto_aleatorio();
        ASSERT_EQ(t.size(), 8);
        for (const QChar c : t) {
            EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')) << t.toStdString();
        }
    }
    EXPECT_NE(texto_aleatorio(), texto_aleatorio());
}

} // namespace
