"""The Windows executable's icon, resources/windows/quaystead.ico, from the program's icon in
resources/linux/icons: the sizes Explorer and the task bar ask for, the three drawn sizes as they are and the
smaller ones scaled from the largest. The same pictures always give the same bytes."""
import os

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources")


def main():
    drawn = {size: Image.open(os.path.join(RESOURCES, "linux", "icons", f"quaystead_{size}.png")).convert("RGBA")
             for size in (48, 128, 256)}
    pictures = []
    for size in (16, 20, 24, 32, 40, 48, 64, 128, 256):
        if size in drawn:
            pictures.append(drawn[size])
        else:
            source = drawn[min(s for s in drawn if s >= size * 2)] if size * 2 <= 256 else drawn[256]
            pictures.append(source.resize((size, size), Image.LANCZOS))
    largest = pictures[-1]
    largest.save(os.path.join(RESOURCES, "windows", "quaystead.ico"), format="ICO",
                 sizes=[picture.size for picture in pictures], append_images=pictures[:-1])


if __name__ == "__main__":
    main()
