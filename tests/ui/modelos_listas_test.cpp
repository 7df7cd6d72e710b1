// The two lists of the editor pane as models: rows change only where a change says.
#include "colunas_documento.h"
#include "janelas/modelos_listas.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::Ocorrencia;
using analise::TrocaLinhas;
using ui::ModeloLegendas;
using ui::ModeloOcorrencias;

// What QAbstractItemModelTester finds wrong while it lives (it reports as warnings).
class QueixasModelo {
  public:
    QueixasModelo()
    {
        queixas_ = &lista_;
        anterior_ = qInstallMessageHandler(
            [](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
                if (tipo != QtDebugMsg && contexto.category &&
                    QByteArrayView(contexto.category) == "qt.modeltest")
                    queixas_->append(texto);
            });
    }

    ~QueixasModelo()
    {
        qInstallMessageHandler(anterior_);
        queixas_ = nullptr;
    }

    QueixasModelo(const QueixasModelo&) = delete;
    QueixasModelo& operator=(const QueixasModelo&) = delete;

    [[nodiscard]] const QStringList& lista() const { return lista_; }

  private:
    static inline QStringList* queixas_ = nullptr;
    QStringList lista_;
    QtMessageHandler anterior_ = nullptr;
};

// The signals a model sent, as row spans.
struct Sinais {
    explicit Sinais(QAbstractItemModel& m)
        : removidas(&m, &QAbstractItemModel::rowsRemoved),
          inseridas(&m, &QAbstractItemModel::rowsInserted),
          alteradas(&m, &QAbstractItemModel::dataChanged),
          repostas(&m, &QAbstractItemModel::modelReset)
    {
    }

    // Each signal's first and last row, in order.
    static QList<std::pair<int, int>> linhas(const QSignalSpy& spy, bool indices)
    {
        QList<std::pair<int, int>> r;
        for (const QList<QVariant>& s : spy) {
            if (indices)
                r.append({s.at(0).toModelIndex().row(), s.at(1).toModelIndex().row()});
            else
                r.append({s.at(1).toInt(), s.at(2).toInt()});
        }
        return r;
    }

    QSignalSpy removidas;
    QSignalSpy inseridas;
    QSignalSpy alteradas;
    QSignalSpy repostas;
};

using Trechos = QList<std::pair<int, int>>;

QStringList textos(const QAbstractItemModel& m)
{
    QStringList r;
    for (int i = 0; i < m.rowCount(); ++i) {
        QStringList linha;
        for (int c = 0; c < m.columnCount(); ++c)
            linha.append(m.index(i, c).data().toString());
        r.append(linha.join(u'|'));
    }
    return r;
}

Ocorrencia erro(int linha, const QString& palavra)
{
    return {linha, 3, u"Erro a corrigir: "_s, palavra, u"x, y"_s};
}

TEST(ModelosListas, OcorrenciasMudamSoAsLinhasDaTroca)
{
    const Ocorrencia a = erro(1, u"a"_s);
    const Ocorrencia b = erro(2, u"b"_s);
    const Ocorrencia c = erro(3, u"c"_s);
    const Ocorrencia d = erro(4, u"d"_s);
    const Ocorrencia e = erro(5, u"e"_s);

    const struct {
        const char* nome;
        QList<Ocorrencia> antes;
        QList<Ocorrencia> depois;
        Trechos removidas;
        Trechos inseridas;
        Trechos alteradas;
    } casos[] = {
        {"uma sai", {a, b, c}, {a, c}, {{1, 1}}, {}, {}},
        {"uma muda", {a, b, c}, {a, d, c}, {}, {}, {{1, 1}}},
        {"uma entra", {a, b}, {a, d, b}, {}, {{1, 1}}, {}},
        {"duas saem, uma muda", {a, b, c, d}, {a, e}, {{1, 2}}, {}, {{1, 1}}},
        {"a ultima sai", {a, b}, {a}, {{1, 1}}, {}, {}},
        {"todas saem", {a, b}, {}, {{0, 1}}, {}, {}},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QueixasModelo queixas;
        ModeloOcorrencias modelo(nullptr);
        const QAbstractItemModelTester tester(
            &modelo, QAbstractItemModelTester::FailureReportingMode::Warning);
        modelo.repor(caso.antes, u"10"_s);
        const Sinais sinais(modelo);
        const std::optional<TrocaLinhas> troca = analise::troca_linhas(caso.antes, caso.depois);
        ASSERT_TRUE(troca.has_value());
        modelo.trocar(caso.depois, *troca);

        ModeloOcorrencias esperado(nullptr);
        esperado.repor(caso.depois, u"10"_s);
        EXPECT_EQ(textos(modelo), textos(esperado));
        EXPECT_EQ(Sinais::linhas(sinais.removidas, false), caso.removidas);
        EXPECT_EQ(Sinais::linhas(sinais.inseridas, false), caso.inseridas);
        EXPECT_EQ(Sinais::linhas(sinais.alteradas, true), caso.alteradas);
        EXPECT_EQ(sinais.repostas.count(), 0);
        EXPECT_TRUE(queixas.lista().isEmpty()) << queixas.lista().join(u'\n').toStdString();
    }
}

TEST(ModelosListas, OcorrenciasComoALista)
{
    ModeloOcorrencias modelo(nullptr);
    modelo.repor({{7, 12, u"Tipo"_s, u"erro"_s, u"a, b"_s}}, u"120"_s);
    EXPECT_EQ(textos(modelo), QStringList{analise::texto_linha(7, u"120"_s) + u'|' +
                                          analise::formatar_posicao(12) + u"|Tipo|erro|a, b"_s});
    QStringList cabecalhos;
    for (int c = 0; c < modelo.columnCount(); ++c)
        cabecalhos.append(modelo.headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(cabecalhos,
              (QStringList{u"Linha"_s, u"Posição"_s, u"Tipo de Erro"_s, u"Erro"_s, u"Sugestão"_s}));

    // A shorter count pads the line numbers less: that column of every row, nothing else.
    modelo.repor({erro(7, u"a"_s), erro(9, u"b"_s)}, u"100"_s);
    const Sinais sinais(modelo);
    modelo.definir_total(u"100"_s);
    EXPECT_EQ(sinais.alteradas.count(), 0);
    modelo.definir_total(u"99"_s);
    ASSERT_EQ(sinais.alteradas.count(), 1);
    const QModelIndex de = sinais.alteradas.at(0).at(0).toModelIndex();
    const QModelIndex ate = sinais.alteradas.at(0).at(1).toModelIndex();
    EXPECT_EQ(std::make_pair(de.row(), de.column()), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(ate.row(), ate.column()), std::make_pair(1, 0));
    EXPECT_EQ(modelo.index(0, 0).data().toString(), analise::texto_linha(7, u"99"_s));

    // A span that does not fit the rows shown starts over rather than show wrong rows.
    modelo.trocar({erro(1, u"z"_s)}, TrocaLinhas{1, 0, 2});
    EXPECT_EQ(sinais.repostas.count(), 1);
    EXPECT_EQ(modelo.rowCount(), 1);
}

analise::Documento documento(int n)
{
    analise::Documento d;
    for (int i = 0; i < n; ++i) {
        analise::Legenda l =
            colunas::legenda(analise::FormatoLegenda::srt, u"00:00:0%1,000"_s.arg(i),
                             u"00:00:0%1,500"_s.arg(i), u"texto %1"_s.arg(i + 1));
        l.numero = QString::number(5 + 2 * i); // the file skips numbers: the list counts rows
        d.legendas.append(l);
    }
    d.total_legendas_txt = QString::number(n);
    return d;
}

TEST(ModelosListas, LegendasEscritaEApagada)
{
    const QueixasModelo queixas;
    analise::Documento doc = documento(4);
    ModeloLegendas modelo(nullptr);
    const QAbstractItemModelTester tester(&modelo,
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
    modelo.repor(doc);
    EXPECT_EQ(textos(modelo).at(1), u"2|00:00:01,000|00:00:01,500|texto 2"_s);

    {
        SCOPED_TRACE("a legenda escrita");
        const Sinais sinais(modelo);
        doc.legendas[1].texto = u"outro\ntexto"_s;
        modelo.trocar(doc, TrocaLinhas{1, 1, 1});
        EXPECT_EQ(Sinais::linhas(sinais.alteradas, true), (Trechos{{1, 1}}));
        EXPECT_EQ(sinais.repostas.count() + sinais.removidas.count(), 0);
        EXPECT_EQ(modelo.index(1, 3).data().toString(), u"outro|texto"_s);
    }
    {
        SCOPED_TRACE("a primeira apagada: as seguintes sobem e renumeram-se");
        const Sinais sinais(modelo);
        doc.remover_legenda(0);
        modelo.trocar(doc, TrocaLinhas{0, 4, 3});
        EXPECT_EQ(Sinais::linhas(sinais.removidas, false), (Trechos{{0, 0}}));
        EXPECT_EQ(Sinais::linhas(sinais.alteradas, true), (Trechos{{0, 2}}));
        EXPECT_EQ(sinais.repostas.count(), 0);
        ModeloLegendas esperado(nullptr);
        esperado.repor(doc);
        EXPECT_EQ(textos(modelo), textos(esperado));
    }
    {
        SCOPED_TRACE("sem numeros lidos: a posicao");
        for (analise::Legenda& l : doc.legendas)
            l.numero.clear();
        modelo.repor(doc);
        EXPECT_EQ(modelo.index(2, 0).data().toString(), u"3"_s);
    }
    modelo.limpar();
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_TRUE(queixas.lista().isEmpty()) << queixas.lista().join(u'\n').toStdString();
}

} // namespace
