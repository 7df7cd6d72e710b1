#!/usr/bin/env python3
"""Generates regras_falta_acentuacao.tsv: frequent accented words written without their
accent or tilde ("tambem", "informacao"). A rule is kept only when the unaccented form is a
word of neither the European nor the Brazilian dictionary nor a European acronym, so it can
only be a slip ("esta"/"está", "e"/"é", "pais"/"país", "SOS"/"sós" never become rules).
Nouns in "-ção" also give their plural; the nouns of the European word list ending in -ção,
-são, -ência and -ância (up to nine letters) follow."""
import os
import unicodedata
from regras_comum import (PASTA_TABELAS, dicionario, escrever_tabela, lista_palavras_pt,
                          palavra_conhecida)

TIPO = "txt_tipo_falta_acento"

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


SUFIXOS = ("ção", "ções", "são", "sões", "ência", "ências", "ância", "âncias")


def sem_acentos(texto):
    base = unicodedata.normalize("NFD", texto)
    return unicodedata.normalize("NFC", "".join(c for c in base if unicodedata.category(c) != "Mn"))


def main():
    pt = dicionario("pt_PT")
    lista = set(lista_palavras_pt())
    palavras = list(dict.fromkeys(PALAVRAS + VERBOS))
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
        linhas.append((erro, p, TIPO))
    n = escrever_tabela("regras_falta_acentuacao",
                        ["Generated by tools/gerar_regras_acentos.py; edit the script, not this file."], linhas)
    print("regras_falta_acentuacao", n)


if __name__ == "__main__":
    main()
