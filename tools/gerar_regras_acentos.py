#!/usr/bin/env python3
"""Generates regras_falta_acentuacao.tsv: frequent accented words written without their
accent or tilde ("tambem", "informacao"). A rule is kept only when the unaccented form is a
word of neither the European nor the Brazilian dictionary nor a European acronym, so it can
only be a slip ("esta"/"está", "e"/"é", "pais"/"país", "SOS"/"sós" never become rules).
The frequent words of the OCR generator join the list. Nouns in "-ção" also give their plural;
the nouns of the European word list ending in -ção, -são, -ência and -ância (up to nine
letters) follow.
A missing tilde or accent that leaves a rare word is a slip all the same when the accented word
is far more common: the words of the European list with a tilde whose bare form the European
dictionary does not know in small letters (a Brazilian verb form, a name: "irma", "botoes",
"mao"), unless the bare form is also another frequent word without its accent ("ha" for "há");
and a reviewed list of bare forms that are rare words of their own ("manha", "amanha", "sitio",
"ultimo": rare verb forms and nouns).
A word in capitals often loses its accent: a noun of the European list written in capitals
without its marks, where the bare form is only a finite form of a verb that dialogue seldom
uses ("PAGINA", "CAPITULO"), gives a rule that keeps its capitals, so it matches only a word in
capitals; the bare forms of frequent verbs ("CONTINUA", "BEBE") are left out.
Then the accents the 1990 agreement took away (Base IX), as the Brazilian word list still
writes them: the acute of the open diphthongs "éi" and "ói" when a syllable follows ("idéia",
"jóia", "heróico"), the circumflex of "ôo" ("vôo", "enjôo") and of "êem" ("lêem"); a word of
that list the European one lacks gives a rule when the European list holds it without the
accent. Errors of the other tables are left to them."""
import glob
import os
import re
import unicodedata
from gerar_regras_ocr import PALAVRAS as FREQUENTES
from regras_comum import (PASTA_TABELAS, dicionario, escrever_lista, escrever_tabela,
                          lista_palavras_pt, palavra_conhecida)

TIPO = "txt_tipo_falta_acento"
TIPO_ERRADO = "txt_tipo_acento_c"

# The accents the 1990 agreement took away: the open diphthong of a paroxytone (a syllable
# follows it), "ôo" and a final "êem".
ACENTOS_DO_ACORDO = re.compile(r"[éó]i(?=.*[aeiouáéíóúâêô])|ôo|êem$")

PALAVRAS = """
também então não já lá cá até após além atrás através porém você vocês só nós sós pé fé
mãe mães pão pães irmão irmãos irmã irmãs cão cães mão mãos coração corações razão
razões questão questões nação nações avião aviões ladrão ladrões limão leão leões
alemão alemã órfão órfã sótão bênção órgão órgãos ímã capitão capitães cidadão cidadãos
amanhã manhã manhãs maçã maçãs lã romã
polícia notícia notícias família famílias história histórias memória memórias vitória
glória série séries espécie água águas mágoa língua línguas régua trégua
médico médica médicos médicas música músicas público pública último última últimos
últimas próximo próxima próximos próximas rápido rápida rapidíssimo lógico lógica
único única únicos únicas prático prática fantástico fantástica trágico trágica mágico
mágica clássico clássica óbvio óbvia sério séria sérios sérias pânico técnico técnica
número números código códigos exército exércitos telefone máquina máquinas câmara
câmera lâmpada árvore árvores pássaro pássaros fósforo fósforos ângulo período
período pêssego sábado sábados domingo mês três inglês inglesa francês português
japonês chinês holandês escocês irlandês finlandês freguês freguesa camponês burguês
país países café cafés bebé avó avô avós você
difícil difíceis fácil fáceis possível possíveis impossível impossíveis incrível
incríveis horrível horríveis terrível terríveis responsável responsáveis inacreditável
agradável agradáveis confortável miserável amável nível níveis útil inútil inúteis
móvel móveis automóvel automóveis telemóvel telemóveis papéis anéis hotéis pastéis
réptil fóssil míssil míssil têxtil túnel túneis
olá adeus amém ninguém alguém porquê também armazém armazéns refém reféns vintém
parabéns além aquém harém
está estás estão estávamos estivéssemos estiveste ficámos chegámos falámos
é és há hás têm vêm lê vê dá dás crê pôr pôs pôde
fôssemos fizéssemos tivéssemos houvéssemos quiséssemos pudéssemos soubéssemos
disséssemos viéssemos déssemos fôramos tínhamos íamos éramos podíamos queríamos
sabíamos fazíamos dizíamos tínheis saíste caíste saímos caímos traí traído
saída saídas caída raiz raízes país baú baús saúde viúva viúvo ruína ruínas juízo
egoísta egoísmo heroína heroínas proíbe proíbem proibido reúne reúnem
herói heróis chapéu chapéus céu céus réu troféu troféus anzóis lençóis faróis
caracóis girassóis
pássaro fábrica fábricas química físico física mecânico mecânica pólvora lágrima
lágrimas cérebro pálido estômago pêssego hóspede hóspedes óculos relâmpago
fenómeno fenómenos génio género anónimo económico académico cómico crónico
atómico irónico tónico ténis bónus vírus ónus lápis álbum fórum médium
hipopótamo parágrafo polícias crédito débito depósito propósito hábito hábitos
época épocas ótimo ótima péssimo péssima máximo mínimo próprio própria próprios
próprias vários várias sábio sábia necessário necessária necessários contrário
contrária salário salários horário horários escritório escritórios diário diária
relatório relatórios território comentário comentários dicionário aniversário
aniversários calendário cenário funcionário funcionários secretário secretária
ordinário ordinária extraordinário voluntário solitário primário rosário mistério
mistérios ministério cemitério critério império remédio remédios prédio prédios
edifício edifícios exercício exercícios início negócio negócios ódio tédio
silêncio ciência ciências consciência paciência paciente experiência experiências
existência violência emergência emergências diferença presença agência frequência
consequência consequências sequência referência residência evidência evidências
importância distância infância ambulância circunstância substância ânsia
gás lá há já vós pós nó nós dó pó só avó cipó
atenção ação intenção informação situação relação condição educação posição
operação organização investigação declaração reunião opinião união religião região
televisão decisão visão missão comissão explosão prisão ilusão conclusão confusão
emoção canção estação direção proteção solução revolução atenções ações intenções
informações situações relações condições posições operações reuniões opiniões
regiões televisões decisões missões explosões prisões ilusões conclusões emoções
canções estações soluções
órfãos bênçãos órgãos sótãos
""".split()

# Frequent verb forms, kept apart from the word list for clarity.
VERBOS = """
estás está estão estávamos estávais pôde pôr pôs têm vêm contém detém mantém obtém
convém provém sustém retém intervém íamos éramos tínhamos fazíamos dizíamos
queríamos podíamos sabíamos víamos dávamos estávamos andávamos falávamos ficávamos
chegámos falámos ficámos começámos tentámos olhámos passámos deixámos encontrámos
matámos acabámos voltámos pensámos
""".split()


# Bare forms that are rare words of their own (mostly forms of rare verbs: amanhar, leiloar,
# sitiar, ultimar, musicar), for accented words that dialogue uses all the time; not "noticia",
# which the news say ("o jornal noticia").
RARAS = """manhã manhãs amanhã maçã maçãs razões ladrões leilões trovões colchões cordões
falcões galardões até além sítio sítios último última últimos últimas número números música
músicas história histórias notícias água águas vítima vítimas máquina máquinas médico
médicos silêncio remédio remédios prémio prémios título títulos capítulo trânsito exército
""".split()

# Bare forms that stand for two accented words.
DUAS_LEITURAS = {"tras": "trás, traz"}

SUFIXOS = ("ção", "ções", "são", "sões", "ência", "ências", "ância", "âncias")


def sem_acentos(texto):
    base = unicodedata.normalize("NFD", texto)
    return unicodedata.normalize("NFC", "".join(c for c in base if unicodedata.category(c) != "Mn"))


# Verb forms whose accent falls off before a pronoun joined by a hyphen: "da-me" for "dá-me".
# The search forms keep the hyphen, so the rules for the bare form never see these.
FORMAS_ENCLISE = ["dá", "dás", "dê", "está", "estás", "vê", "vês", "vá", "pôs", "põe", "pões"]
PRONOMES_ENCLISE = ["me", "te", "se", "lhe", "lhes", "nos", "vos"]


def sem_acentos_com_cedilha(texto):
    """The text without its accents and tildes; "ç" stays ("maçã" -> "maça", never "maca")."""
    base = unicodedata.normalize("NFD", texto)
    return unicodedata.normalize("NFC", "".join(c for c in base if unicodedata.category(c) != "Mn"
                                                or c == "\u0327"))


def acentos_de_palavras_raras(pt, lista, outras):
    """Rules for a bare form that is a word too, but a rare one (see the module's text)."""
    frequentes = set(FREQUENTES)
    nuas_frequentes = {sem_acentos(p): p for p in frequentes if sem_acentos(p) != p}
    linhas = []
    tiles = sorted(p for p in lista if p.islower() and ("ã" in p or "õ" in p))
    for p in dict.fromkeys(tiles + RARAS):
        erro = sem_acentos_com_cedilha(p)
        if erro in outras or not pt.conhece(p) or not palavra_conhecida(erro):
            continue  # a slip the main list already catches, or no word at all
        if nuas_frequentes.get(erro, p) != p:
            continue
        nome = pt.conhece(erro.capitalize()) and p not in frequentes
        if p in RARAS or not (pt.conhece(erro) or nome):
            linhas.append((erro, p, TIPO))
    return linhas


def maiusculas_sem_acento(lista, existentes):
    """("PAGINA", "PÁGINA") rows: see the module's text."""
    from gerar_listas_gramaticais import Morfologia, finita
    m = Morfologia()
    frequentes = set(FREQUENTES)
    linhas = []
    for p in sorted(lista):
        nua = sem_acentos_com_cedilha(p)
        if (nua == p or not p.islower() or len(p) < 4 or nua not in lista or nua in frequentes
                or nua in existentes):
            continue
        de_p, de_nua = m.leituras(p), m.leituras(nua)
        if (de_p and de_nua and all(l.get("CAT") == "nc" for l in de_p)
                and all(finita(l) for l in de_nua)
                and not any(l["st"] in frequentes for l in de_nua)):
            linhas.append((nua.upper(), p.upper(), TIPO))
    return linhas


def plural_de_nome(m, palavra):
    """The plural of a noun that the dictionary reads as a verb form only ("traves", "trave")."""
    return any(palavra.endswith(fim) and any(l.get("CAT") in ("nc", "a_nc", "adj")
                                             for l in m.leituras(palavra[:-len(fim)]))
               for fim in ("s", "es"))


def formas_verbais_de_nomes(lista):
    """The bare forms that are only finite forms of a verb while the word with its accent is
    only a noun or an adjective ("radio"/"rádio", "analises"/"análises", "duvida"/"dúvida"):
    after a determiner of the noun's gender the bare form is the noun without its accent. A bare
    form that is also a noun or adjective ("secretaria"), or the plural of one ("traves"), is
    left out. Two lists: the forms of masculine nouns and of feminine ones ("média" is feminine
    only, so "o media" is no slip)."""
    from gerar_listas_gramaticais import Morfologia, finita
    m = Morfologia()
    masculinas, femininas = set(), set()
    for p in lista:
        nua = sem_acentos_com_cedilha(p)
        if nua == p or not p.islower() or len(p) < 4 or nua not in lista or "-" in p:
            continue
        de_p, de_nua = m.leituras(p), m.leituras(nua)
        if (de_p and de_nua and all(l.get("CAT") in ("nc", "a_nc", "adj") for l in de_p)
                and all(finita(l) for l in de_nua) and not plural_de_nome(m, nua)):
            generos = {l.get("G", "_") for l in de_p}
            if generos & {"m", "_"}:
                masculinas.add(nua)
            if generos & {"f", "_"}:
                femininas.add(nua)
    return sorted(masculinas), sorted(femininas)


def formas_de_verbos_raros(formas):
    """Those of the forms whose every verb reading is of a verb that no word of the frequency
    counts (Debian's translation catalogs, the frequent words of dialogue) is a form of
    ("cientifica", of "cientificar"; not "publico", of "publicar"): after "o", "a" where a
    pronoun may stand before a verb, or after a noun, such a form is the noun or adjective."""
    from gerar_listas_gramaticais import Morfologia, finita
    from palavras_frequentes import PALAVRAS as FREQUENTES_DIALOGO
    m = Morfologia()
    contadas = set(FREQUENTES_DIALOGO)
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "dados",
                           "frequencias_catalogos.tsv"), encoding="utf-8") as f:
        contadas |= {l.split("\t")[0] for l in f if not l.startswith("#")}
    usados = {l["lema"] for p in contadas for l in m.leituras(p) if l.get("CAT") == "v"}
    return sorted(f for f in formas
                  if all(l["lema"] not in usados for l in m.leituras(f) if finita(l)))


def acentos_do_acordo(lista):
    """Rules for the accents the 1990 agreement took away (see the module's text)."""
    nossa = os.path.basename(os.path.join(PASTA_TABELAS, "regras_falta_acentuacao.tsv"))
    outras = set()
    for caminho in glob.glob(os.path.join(PASTA_TABELAS, "*.tsv")):
        if os.path.basename(caminho) == nossa:
            continue
        with open(caminho, encoding="utf-8") as f:
            outras |= {l.split("\t")[0] for l in f if l.strip() and not l.startswith("#")}
    with open("/usr/share/dict/brazilian", encoding="utf-8") as f:
        brasileiras = [l.strip() for l in f if l.strip()]
    linhas = []
    for p in brasileiras:
        m = ACENTOS_DO_ACORDO.search(p)
        if p in lista or m is None or p.lower() in outras:
            continue
        certa = p[:m.start()] + sem_acentos(p[m.start()]) + p[m.start() + 1:]
        if certa in lista:
            linhas.append((p.lower(), certa, TIPO_ERRADO))
    return linhas


def main():
    pt = dicionario("pt_PT")
    lista = set(lista_palavras_pt())
    palavras = list(dict.fromkeys(PALAVRAS + VERBOS + FREQUENTES))
    # Plurals of the "-ção" nouns of the list.
    palavras += [p[:-3] + "ções" for p in palavras if p.endswith("ção") and p[:-3] + "ções" in lista]
    # Then the nouns of the word list with the endings whose accent or tilde is never optional
    # (-ção, -são, -ência, -ância), up to nine letters, in alphabetical order.
    palavras += sorted(p for p in lista if p.islower() and len(p) <= 9 and p.endswith(SUFIXOS))
    # The rows of the small accent tables loaded beside this one are not repeated here.
    outras = set()
    for nome in ["regras_falta_acentuacao_b", "regras_falta_acentuacao_c", "regras_falta_acentuacao_d"]:
        with open(os.path.join(PASTA_TABELAS, f"{nome}.tsv"), encoding="utf-8") as f:
            outras |= {l.split("\t")[0] for l in f if l.strip() and not l.startswith("#")}
    linhas = []
    for p in dict.fromkeys(palavras):
        erro = sem_acentos(p)
        if erro == p or erro in outras or not pt.conhece(p):
            continue
        if palavra_conhecida(erro):
            continue
        linhas.append((erro, DUAS_LEITURAS.get(erro, p), TIPO))
    linhas += acentos_de_palavras_raras(pt, lista, outras)
    linhas += acentos_do_acordo(lista)
    linhas += [(sem_acentos(f) + "-" + p, f + "-" + p, TIPO)
               for f in FORMAS_ENCLISE for p in PRONOMES_ENCLISE]
    maiusculas = maiusculas_sem_acento(lista, outras | {l[0] for l in linhas})
    n = escrever_tabela("regras_falta_acentuacao",
                        ["Generated by tools/gerar_regras_acentos.py; edit the script, not this file."],
                        linhas + maiusculas, maiusculas=maiusculas)
    print("regras_falta_acentuacao", n)
    masculinas, femininas = formas_verbais_de_nomes(lista)
    escrever_lista("formas_verbais_de_nomes_m",
                   "finite verb forms only, that an accent makes a masculine noun or adjective.",
                   masculinas)
    escrever_lista("formas_verbais_de_nomes_f",
                   "finite verb forms only, that an accent makes a feminine noun or adjective.",
                   femininas)
    escrever_lista("formas_de_verbos_raros",
                   "those forms of a verb no frequent word is a form of: the noun or adjective.",
                   formas_de_verbos_raros(set(masculinas) | set(femininas)))


if __name__ == "__main__":
    main()
