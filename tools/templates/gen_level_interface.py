#!/usr/bin/env python3
# Writes the in-level interface template (assets/templates/LevelInterface.json): its own canvas
# with the interface controller and the star counter, the in-play panel (caption, menu, restart,
# skip and hint buttons), the tick, the win and game-over panels, the gem offer panel and the
# ad-error panel. Every level scene instantiates it once. Its output is committed; run it again
# after changing the layout or the texts:
#   tools/templates/gen_level_interface.py assets/templates/LevelInterface.json
import json, sys

ROOT = "LevelInterface"
INK = "#2D2440"
BOLD = "DejaVu Sans Bold"
# The capybara skins by skin index; each has its game-over picture.
SKINS = ["Capybara", "CapybaraGirl", "FrenchCapybara", "Clown", "Doctor", "Dracula", "Faraon",
         "Pirat", "Santa"]

# Every text in the eleven languages, in the order English, French, German, Japanese, Portuguese,
# Russian, Spanish, Dutch, Italian, Polish, Turkish.
TEXTS = {
    "level": ["Level", "Niveau", "Level", "レベル", "Nível", "Уровень", "Nivel", "Level",
              "Livello", "Poziom", "Seviye"],
    "won": ["Well done!", "Bravo !", "Gut gemacht!", "よくできました！", "Muito bem!", "Отлично!",
            "¡Bien hecho!", "Goed gedaan!", "Ben fatto!", "Brawo!", "Aferin!"],
    "lost": ["Oh no!", "Oh non !", "Oh nein!", "ざんねん！", "Que pena!", "О нет!", "¡Oh, no!",
             "O nee!", "Oh no!", "O nie!", "Olamaz!"],
    "offer": ["Watch a video and get gems!", "Regardez une vidéo et gagnez des gemmes !",
              "Sieh dir ein Video an und erhalte Edelsteine!", "動画を見てジェムをもらおう！",
              "Assista a um vídeo e ganhe gemas!", "Посмотрите видео и получите кристаллы!",
              "¡Mira un vídeo y consigue gemas!", "Bekijk een video en krijg edelstenen!",
              "Guarda un video e ottieni gemme!", "Obejrzyj film i zdobądź klejnoty!",
              "Bir video izle, mücevher kazan!"],
    "noAd": ["No video right now. Please try again later.",
             "Pas de vidéo pour le moment. Réessayez plus tard.",
             "Gerade ist kein Video da. Versuche es später noch einmal.",
             "いまは動画がありません。あとでもう一度お試しください。",
             "Nenhum vídeo agora. Tente novamente mais tarde.",
             "Сейчас нет видео. Попробуйте позже.",
             "No hay vídeos ahora. Inténtalo más tarde.",
             "Er is nu geen video. Probeer het later nog eens.",
             "Nessun video al momento. Riprova più tardi.",
             "W tej chwili nie ma filmu. Spróbuj ponownie później.",
             "Şu an video yok. Lütfen daha sonra tekrar dene."],
}


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return {"type": "RectTransform",
                "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform",
            "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                       "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def image(sprite=None, color=None, raycast=False, aspect=True):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
        fields["preserveAspect"] = aspect
    if color:
        fields["color"] = color
    return {"type": "Image", "fields": fields}


def obj(name, components, children=None, active=True):
    # On the interface layer: a touch that lands on it starts no stroke.
    o = {"name": name, "layer": "UI", "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def label(name, pos, size, font_size, key=None, text="", color=INK, anchor=(0.5, 0.5),
          minimum=24):
    components = [rect(anchor, pos, size),
                  {"type": "Label",
                   "fields": {"text": TEXTS[key][0] if key else text, "font": BOLD,
                              "fontSize": font_size, "enableAutoSizing": True,
                              "minFontSize": minimum, "maxFontSize": font_size,
                              "alignment": 4, "color": color, "raycastTarget": False}}]
    if key:
        # Japanese and Russian switch to fonts of their own; the size keeps them as large.
        components.append({"type": "LocalizerText",
                           "fields": {"texts": TEXTS[key], "size": font_size}})
    return obj(name, components)


def button(name, sprite, method, pos, size, anchor=(0.5, 0.5)):
    return obj(name, [rect(anchor, pos, size), image(sprite, raycast=True),
                      {"type": "Button", "fields": {"onClick": [
                          {"target": ROOT, "component": "UIManager", "method": method}]}}])


def ui(path):
    return "sprites/ui/" + path + ".svg"


# The in-play panel: the caption under the level's ink meter, in a canvas that keeps the reference
# width as the level's own canvas does, so that it stays under the meter in every window shape;
# the four buttons in a block at the top left, below the meter's drop, clear of the countdown and
# of the ad banner along the bottom.
TOP_LEFT = (0, 1)
main = obj("Main", [rect(stretch=True)], [
    obj("Top", [rect(stretch=True),
                {"type": "Canvas", "fields": {"referenceResolution": [1080, 1920],
                                              "matchWidthOrHeight": 0, "sortingOrder": 10}}], [
        label("Caption", (0, -225), (560, 80), 60, anchor=(0.5, 1), minimum=30),
    ]),
    button("Menu", ui("btn_menu"), "ToMenu", (95, -300), (150, 150), TOP_LEFT),
    button("Restart", ui("btn_restart"), "WatchAdRandom", (255, -300), (150, 150), TOP_LEFT),
    button("Skip", ui("btn_skip"), "SkipLevel", (95, -460), (150, 150), TOP_LEFT),
    button("Hint", ui("btn_hint"), "ShowHint", (255, -460), (150, 150), TOP_LEFT),
])

tick = obj("Tick", [rect(pos=(0, 260), size=(300, 300)), image(ui("tick"))], active=False)

# The win and game-over panels dim the level (their own picture fades in) and pop their card in.
# Cards keep the panel art's 900 x 1100 shape at 780 wide, so they fit windows down to 9:21.
CARD = (780, 953)
BUTTONS_Y = -330
win = obj("WinPanel", [rect(stretch=True), image(ui("dim"), raycast=True, aspect=False)], [
    obj("Card", [rect(size=CARD), image(ui("panel_win"), raycast=True)], [
        label("Title", (0, 250), (640, 100), 72, key="won"),
        obj("Star 1", [rect(pos=(-230, 80), size=(200, 200)), image(ui("panel_star"))]),
        obj("Star 2", [rect(pos=(0, 110), size=(220, 220)), image(ui("panel_star"))]),
        obj("Star 3", [rect(pos=(230, 80), size=(200, 200)), image(ui("panel_star"))]),
        obj("Eye", [rect(pos=(-150, -70), size=(90, 90)), image(ui("panel_eye"))]),
        obj("Total", [rect(pos=(0, -170), size=(360, 80))], [
            obj("Star", [rect(pos=(-110, 0), size=(70, 70)), image(ui("cell_star"))]),
            label("Count", (40, 0), (220, 80), 56, text="0/0"),
        ]),
        button("Menu", ui("btn_menu"), "ToMenu", (-230, BUTTONS_Y), (150, 150)),
        button("Next", ui("btn_next"), "NextLevel", (0, BUTTONS_Y - 10), (190, 190)),
        button("Gems", ui("gem"), "ShowRewardedPanel", (230, BUTTONS_Y), (130, 130)),
    ]),
], active=False)

pictures = [obj(skin, [rect(pos=(0, -5), size=(420, 420)),
                       image("sprites/capybara/" + skin + "/game_over.svg")], active=False)
            for skin in SKINS]
lost = obj("GameOverPanel", [rect(stretch=True), image(ui("dim"), raycast=True, aspect=False)], [
    obj("Card", [rect(size=CARD), image(ui("panel_gameover"), raycast=True)], [
        label("Title", (0, 250), (640, 90), 68, key="lost"),
        *pictures,
        button("Menu", ui("btn_menu"), "ToMenu", (-230, BUTTONS_Y), (150, 150)),
        button("Restart", ui("btn_restart"), "WatchAdRandom", (0, BUTTONS_Y - 10), (190, 190)),
        button("Skip", ui("btn_skip"), "SkipLevel", (230, BUTTONS_Y), (150, 150)),
    ]),
], active=False)

SMALL = (720, 540)
offer = obj("RewardedPanel", [rect(size=SMALL), image(ui("panel_small"), raycast=True)], [
    obj("Gem", [rect(pos=(0, 140), size=(130, 130)), image(ui("gem"))]),
    label("Text", (0, 0), (600, 140), 52, key="offer"),
    button("Watch", ui("btn_play"), "WatchRewardedAds", (0, -160), (320, 152)),
    button("Close", ui("btn_close"), "CloseRewardedPanel", (320, 230), (120, 120)),
], active=False)

no_ad = obj("AdErrorPanel", [rect(stretch=True), image(ui("dim"), raycast=True, aspect=False)], [
    obj("Card", [rect(size=SMALL), image(ui("panel_small"), raycast=True)], [
        label("Text", (0, 40), (600, 240), 52, key="noAd"),
        button("Close", ui("btn_close"), "CloseErrorPanel", (0, -170), (130, 130)),
    ]),
], active=False)

card = ROOT + "/WinPanel/Card/"
controller = {
    "panel": ROOT + "/WinPanel",
    "level": ROOT + "/Main/Top/Caption",
    "stars": [card + "Star 1", card + "Star 2", card + "Star 3"],
    "disabledStar": ui("panel_star_disabled"),
    "gameOverPanel": ROOT + "/GameOverPanel",
    "eye": card + "Eye",
    "score": ROOT,
    "failImage": [ROOT + "/GameOverPanel/Card/" + skin for skin in SKINS],
    "adErrorPanel": ROOT + "/AdErrorPanel",
    "rewardedPanel": ROOT + "/RewardedPanel",
    "from": -150,
    "mainPanel": ROOT + "/Main",
    "to": 150,
    "duration": 0.8,
    "delay": 0.4,
    "tick": ROOT + "/Tick",
    "levels": TEXTS["level"],
}

root = obj(ROOT, [
    rect(stretch=True),
    # The canvas of the buttons and panels, over the level's; it keeps the reference height, so
    # that the panels fit wide windows as well as tall ones and the buttons stay in their corner.
    {"type": "Canvas", "fields": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 1,
                                  "sortingOrder": 11}},
    {"type": "UIManager", "fields": controller},
    {"type": "Score", "fields": {"starsText": card + "Total/Count", "count": 100}},
], [main, tick, win, lost, offer, no_ad])

with open(sys.argv[1], "w", encoding="utf-8") as f:
    json.dump({"objects": [root]}, f, ensure_ascii=False, indent=1)
    f.write("\n")
