"""Everyday words of house, car, food, school, clothes, office, transport and nature that Brazil
and Portugal name differently, as pairs "Brazilian = European" for gerar_regras_brasileiras.py.

Sources:
- published descriptions of the two variants' vocabulary: word tables of teachers of Portuguese
  for foreigners and of travel and motoring guides (transport, the house, food, clothes, the car,
  school and office);
- the pt and pt_BR translation catalogs of Debian's games and educational software, aligned
  message by message (Tux Paint and its stamps, GCompris, gbrainy, Hedgewars, SuperTuxKart,
  Minetest and the KDE games and educational programs), where a message differs by one word;
- the words of Debian's Brazilian word list that the European one lacks, cut to those that
  Brazilian everyday text uses (tools/dados/frequencias_brasileiras.tsv).

CERTAS: the Brazilian word is no European word (the European word list lacks it, or it has no
European sense a subtitle would use). PODE_SER: the word is also European in another sense
("cachorro", a puppy; "moça", a young woman of the countryside); its rows go to the "Pode ser
brasileiro" table, which does not weigh in the verdict, and the European word comes first in the
suggestion. A plural is added to a single word by rule when both dictionaries know it; other
forms are written out."""

CERTAS = """
# transport and the car
porta-malas = bagageira
embreagem = embraiagem
embreagens = embraiagens
para-brisa = para-brisas
para-choque = para-choques
carroceria = carroçaria
frentista = empregado da bomba de gasolina
aterrissar = aterrar
aterrissou = aterrou
aterrissando = aterrando
aterrissagem = aterragem
ônibus espacial = vaivém espacial
carteira de habilitação = carta de condução
parada de ônibus = paragem de autocarro
placa do carro = matrícula do carro
mão dupla = dois sentidos
farol de neblina = farol de nevoeiro
faróis de neblina = faróis de nevoeiro
empilhadeira = empilhador
escavadeira = escavadora
# the house
inflável = insuflável
abridor de latas = abre-latas
abridor de garrafas = abre-garrafas
liquidificador = liquidificadora
prendedor de roupa = mola da roupa
prendedores de roupa = molas da roupa
água sanitária = lixívia
conta de luz = conta da luz
conta de água = conta da água
conta de gás = conta do gás
botijão de gás = botija de gás
ferro de passar = ferro de engomar
aspirador de pó = aspirador
pano de prato = pano da loiça
escova de dente = escova de dentes
fio dental = fio dentário
ducha = duche
puxar a descarga = puxar o autoclismo
dar descarga = puxar o autoclismo
dar a descarga = puxar o autoclismo
na privada = na sanita
da privada = da sanita
pasta de dente = pasta de dentes
microondas = micro-ondas
forno de microondas = micro-ondas
band-aid = penso rápido
fichário = dossiê, arquivador
trena = fita métrica
# food
berinjela = beringela
brócolis = brócolos
alho-poró = alho-francês
carne moída = carne picada
goma de mascar = pastilha elástica
misto quente = tosta mista
sorveteria = gelataria
torta de maçã = tarte de maçã
torta de limão = tarte de limão
drinque = bebida
fubá = farinha de milho
# school and office
calouro = caloiro
caloura = caloira
dever de casa = trabalho de casa
lição de casa = trabalho de casa
matar aula = faltar às aulas
xerocar = fotocopiar
xerocou = fotocopiou
monitorar = monitorizar
planejam = planeiam
planejamos = planeamos
planejei = planeei
planejou = planeou
planejando = planeando
customizadas = personalizadas
giz de cera = lápis de cera
massinha de modelar = plasticina
massinha = plasticina
apontador de lápis = afia-lápis
vale-refeição = subsídio de refeição
décimo terceiro salário = subsídio de Natal
customizados = personalizados
# clothes and people
bermuda = calções, bermudas
meia-calça = collants
meias-calças = collants
uma calça = umas calças
essa calça = essas calças
esta calça = estas calças
minha calça = as minhas calças
sua calça = as suas calças
da calça = das calças
na calça = nas calças
fumante = fumador
fumantes = fumadores
não fumante = não fumador
conosco = connosco
estressado = stressado
estressada = stressada
estressante = stressante
faltante = em falta
faltantes = em falta
magrela = magricela
garotinho = miúdo, menino
garotinha = miúda, menina
garotinhos = miúdos, meninos
garotinhas = miúdas, meninas
bravo comigo = zangado comigo
brava comigo = zangada comigo
bravo com você = zangado contigo
brava com você = zangada contigo
ficou bravo = ficou zangado
ficou brava = ficou zangada
ficar bravo = ficar zangado
ficar brava = ficar zangada
tá bravo = está zangado
tá brava = está zangada
está bravo comigo = está zangado comigo
está brava comigo = está zangada comigo
levar uma bronca = levar um raspanete
levou uma bronca = levou um raspanete
dar uma bronca = dar um raspanete
deu uma bronca = deu um raspanete
arrumar um emprego = arranjar um emprego
arrumei um emprego = arranjei um emprego
arrumou um emprego = arranjou um emprego
jogar no lixo = deitar ao lixo
jogou no lixo = deitou ao lixo
# sport, games and leisure
o time = a equipa
do time = da equipa
no time = na equipa
um time = uma equipa
meu time = a minha equipa
seu time = a sua equipa
nosso time = a nossa equipa
esse time = essa equipa
este time = esta equipa
os times = as equipas
dos times = das equipas
beisebol = basebol
basquete = basquetebol
vôlei = voleibol, vólei
boliche = bowling
videogame = videojogo, consola
videogames = videojogos
gibi = banda desenhada
gibis = bandas desenhadas
histórias em quadrinhos = banda desenhada
história em quadrinhos = banda desenhada
quadrinhos = banda desenhada
dublagem = dobragem
pôquer = póquer
escopeta = caçadeira
# nature, health and the world
centro cirúrgico = bloco operatório
marrom = castanho
marrons = castanhos
pintinho = pintainho
pintinhos = pintainhos
camundongo = rato
camundongos = ratos
marimbondo = vespa
marimbondos = vespas
garoa = chuvisco, morrinha
chácara = quinta
catapora = varicela
aquarela = aguarela
aquarelas = aguarelas
lixão = lixeira
câncer de = cancro de
câncer no = cancro no
estadunidense = norte-americano
estadunidenses = norte-americanos
canadense = canadiano
canadenses = canadianos
"""

PODE_SER = """
# the house, food and clothes
cafezinho = café, bica, cafezinho
posto de gasolina = bomba de gasolina, posto de gasolina
varal = estendal, varal
vitrine = montra, vitrine
vitrines = montras, vitrines
mamão = papaia, mamão
pernilongo = melga, mosquito
pernilongos = melgas, mosquitos
aposentado = reformado, aposentado
aposentada = reformada, aposentada
aposentadoria = reforma, aposentação
# people
moça = rapariga, moça
moças = raparigas, moças
garota = miúda, rapariga, garota
garotas = miúdas, raparigas, garotas
garoto = miúdo, rapaz, garoto
garotos = miúdos, rapazes, garotos
cachorro = cão, cachorro
cachorros = cães, cachorros
cachorrinho = cãozinho, cachorrinho
violão = guitarra, violão
torcida = claque, adeptos
time = equipa
times = equipas
"""


def pares(texto):
    """The (Brazilian, European) pairs of a block, in order."""
    saida = []
    for linha in texto.splitlines():
        linha = linha.strip()
        if linha and not linha.startswith("#"):
            brasileiro, europeu = (p.strip() for p in linha.split("="))
            saida.append((brasileiro, europeu))
    return saida
