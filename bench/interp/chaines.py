# The total length of two million strings made of pieces.
n = 0
for i in range(1, 2000001):
    s = "ab" + chr(65 + i % 26)
    u = s + s + "xyzxyz"
    n = n + len(u)
print(n)
